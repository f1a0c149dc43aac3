#!/usr/bin/env bash
# run.sh FOLDER AUTHENTICATION NETDEV [WEB [DNS]]: starts a small Linux guest with dnsmasq, a web server and a
# PPPoE server.
#
# It serves the files in FOLDER/www and writes its console to FOLDER/server.log. AUTHENTICATION is pppd's
# option. NETDEV, QEMU's option with id=net, is the guest's only way out. WEB is "nginx" (the default),
# "nginx-gzip" (nginx compressing the index for a client that takes it so), or a mode of the script `answer`
# that takes nginx's place. DNS is "dnsmasq" (the default), or a mode of the host build's name_server:
# "full-names" (owner names in full labels) or "other-name-first" (another name's A record ahead of the one asked).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
parts=$here/../../../build/deps/server
folder=$1
root=$folder/root

mkdir -p "$root"/{bin,dev,proc,tmp,var/run,etc/ppp}
cp "$parts"/bin/* /usr/sbin/dnsmasq "$root/bin"
cp -r "$parts"/*.ko "$here/init" "$here/answer" "$folder/www" "$root"
if [ "${5:-dnsmasq}" != dnsmasq ]; then cp "$here/../../../build/host/name_server" "$root/bin"; fi
(ldd "$root"/bin/* 2>&1 || true) | grep -o '[[:space:]]/[^ ]*' | sort -u | xargs cp --parents -L -t "$root"
(cd "$root" && find . | cpio --quiet -o -H newc) >"$folder/initramfs"
rm -r "$root"

exec qemu-system-x86_64 -nodefaults -display none -m 256 -accel tcg -no-reboot \
  -kernel "$parts/vmlinuz" -initrd "$folder/initramfs" \
  -append "console=ttyS0 quiet panic=-1 nokaslr ipv6.disable=1 cryptomgr.notests authentication=$2 web_server=${4:-nginx} dns_server=${5:-dnsmasq}" \
  -serial "file:$folder/server.log" -netdev "$3" -device e1000,netdev=net,mac=52:54:00:00:00:02,romfile=
