#!/usr/bin/env bash
# make-disk.sh IMAGE PARTITION_GUID: a GPT disk whose system partition holds Debian's kernel as \linux\vmlinuz
# and our own initramfs, with busybox, efibootmgr and the kernel's modules for the variables and the disk, as
# \linux\initrd.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
parts=$here/../../../build/deps/server
image=$1
PATH=$PATH:/usr/sbin:/sbin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

root=$work/root
mkdir -p "$root"/{bin,dev,proc,sys,tmp,modules,lib}
cp "$parts/bin/busybox" "$parts/linux/bin/efibootmgr" "$root/bin"
cp "$parts"/linux/modules/* "$root/modules"
cp "$parts"/linux/lib/* "$root/lib"
cp "$here/init" "$root"
(LD_LIBRARY_PATH=$parts/linux/lib ldd "$root/bin/efibootmgr") | grep -o '[[:space:]]/[^ ]*' | sort -u |
  xargs cp --parents -L -t "$root"
(cd "$root" && find . | cpio --quiet -o -H newc) | gzip -1 >"$work/initrd"

rm -f "$image.new"
truncate -s 64M "$image.new"
echo "start=1MiB, size=48MiB, type=uefi, uuid=$2" | sfdisk --quiet --label gpt "$image.new"
mkfs.fat -F 16 -n LINUX --offset 2048 "$image.new" $((48 * 1024)) >/dev/null 2>&1
mmd -i "$image.new@@1M" ::linux
mcopy -i "$image.new@@1M" "$parts/vmlinuz" ::linux/vmlinuz
mcopy -i "$image.new@@1M" "$work/initrd" ::linux/initrd
mv "$image.new" "$image"
