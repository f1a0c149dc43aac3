#!/usr/bin/env bash
# run-machine.sh STATE [QEMU_ARGUMENT...]: starts the reference board in QEMU.
#
# A -display, -serial or -kernel among the arguments replaces the default one. The machine's own network card uses
# the netdev "net": a -netdev with id=net replaces its default network, and one with another id is added beside it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
state=$1
shift
"$root/scripts/make-state.sh" "$state"
files=${state//,/,,}

given() { [[ " ${arguments[*]} " == *" $1 "* ]]; }
arguments=("$@")

# Whether the arguments define the netdev that the machine's own card uses.
gives_own_netdev() {
  local index
  for ((index = 0; index + 1 < ${#arguments[@]}; index++)); do
    [[ ${arguments[index]} == -netdev && ,${arguments[index + 1]}, == *,id=net,* ]] && return 0
  done
  return 1
}

machine=(
  -name Foyer -machine q35 -m 512 -cpu max -rtc base=localtime
  -drive "if=pflash,format=raw,readonly=on,file=/usr/share/OVMF/OVMF_CODE_4M.fd"
  -drive "if=pflash,format=raw,file=$files/nvram.fd"
  -drive "if=none,id=flash,format=raw,file=$files/flash.img" -device "virtio-blk-pci,drive=flash,addr=0x10"
  -drive "if=none,id=disk,format=raw,file=$files/disk.img" -device "ide-hd,drive=disk,bus=ide.0,model=Demonstration Disk"
  -vga none -device "VGA,xres=1024,yres=768" # The firmware lays its text console out for the size of the display.
  -device "qemu-xhci,id=usb" -device usb-tablet
  -drive "if=none,id=stick,format=raw,file=$files/usb.img" -device "usb-storage,drive=stick,id=usb-stick,removable=on"
  -device "virtio-net-pci,netdev=net,romfile="
)
# A /dev/kvm without the processor's virtualisation flag (a guest without nesting) fails at the first instruction.
if [[ -r /dev/kvm && -w /dev/kvm ]] && grep -qwE 'vmx|svm' /proc/cpuinfo; then machine+=(-accel kvm); fi
machine+=(-accel tcg)
given -kernel || machine+=(-kernel "$root/build/firmware/board.efi")
gives_own_netdev || machine+=(-netdev "user,id=net,restrict=on")
given -serial || machine+=(-serial stdio)

if ! given -display; then
  if [[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]]; then
    echo "The screen is in a window. Ctrl+C here switches the machine off."
    machine+=(-display "gtk,zoom-to-fit=off")
  else
    echo "There is no display, so the screen is on VNC. Ctrl+C here switches the machine off."
    machine+=(-display "vnc=127.0.0.1:0,to=99")
  fi
fi

exec qemu-system-x86_64 "${machine[@]}" "${arguments[@]}"
