#!/usr/bin/env bash
# make-state.sh STATE: makes those of a machine's files that are missing.
set -euo pipefail
firmware=$(cd "$(dirname "$0")/.." && pwd)/build/firmware
state=$1
PATH=$PATH:/usr/sbin:/sbin
mkdir -p "$state"

# make_disk IMAGE MEGABYTES LABEL: an empty FAT volume.
make_disk() {
  truncate -s "$2M" "$1"
  mkfs.fat -n "$3" "$1" >/dev/null
}

[[ -f $state/nvram.fd ]] || install -m 644 /usr/share/OVMF/OVMF_VARS_4M.fd "$state/nvram.fd"

# A new build is flashed too, unless the machine has been updated since its flash was made.
if [[ -f $state/flash.sha256 && $firmware/foyer.fv -nt $state/flash.sha256 ]] &&
  sha256sum --check --status "$state/flash.sha256" <"$state/flash.img" 2>/dev/null; then
  rm "$state/flash.img"
fi
if [[ ! -f $state/flash.img ]]; then
  cp "$firmware/foyer.fv" "$state/flash.img"
  truncate -s 16M "$state/flash.img"
  sha256sum <"$state/flash.img" >"$state/flash.sha256"
fi

if [[ ! -f $state/disk.img ]]; then
  "$(dirname "$0")/make-boot-disk.sh" "$state/disk.img" /boot/memtest86+x64.efi
fi

if [[ ! -f $state/usb.img ]]; then
  make_disk "$state/usb.img" 64 STICK
  mcopy -i "$state/usb.img" "$firmware/demonstration.cap" ::UPDATE.CAP
fi
