#!/usr/bin/env bash
# make-boot-disk.sh IMAGE PROGRAM: a partitioned disk whose system partition starts that UEFI program.
set -euo pipefail
image=$1.new
PATH=$PATH:/usr/sbin:/sbin

rm -f "$image"
truncate -s 512M "$image"
echo 'start=1MiB, size=32MiB, type=uefi' | sfdisk --quiet --label gpt "$image"
mkfs.fat -F 16 -s 4 -n DEMO --offset 2048 "$image" $((32 * 1024)) >/dev/null 2>&1
mmd -i "$image@@1M" ::EFI ::EFI/BOOT
mcopy -i "$image@@1M" "$2" ::EFI/BOOT/BOOTX64.EFI
mv "$image" "$1"
