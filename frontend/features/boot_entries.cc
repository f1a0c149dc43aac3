/*
 * Lists the boot options for menus, starts one from setup, and sorts options into device classes
 * with icons. Listing and starting use the same cached order, so the position in a listed entry
 * can go straight to BootEntryFromSetup as long as that order has not changed.
 */
#include "frontend/features/boot_entries.h"

#include "engine/boot/boot_launch.h"
#include "frontend/bridge/pointer_adapter.h"
#include "images/boot_devices.h"

namespace foyer {

std::vector<BootEntry> ListBootEntries(BootEntryFilter filter) {
  constexpr BootListOrder kOrder = BootListOrder::kCachedOrder;
  std::vector<BootEntry> entries;
  for (uint16_t position = 0, count = CountBootListEntries(); position < count; ++position) {
    if (filter == BootEntryFilter::kEnabled && IsBootEntryDisabled(position, kOrder, DisabledTest::kStored))
      continue;
    // The position is kept because rows and positions part once an entry is skipped: with position
    // 1 disabled, row 1 holds position 2.
    if (auto name = GetBootListEntryName(position, kOrder)) entries.push_back({std::move(*name), position});
  }
  return entries;
}

std::vector<std::u16string> NamesOf(const std::vector<BootEntry>& entries) {
  std::vector<std::u16string> names;
  names.reserve(entries.size());
  for (const BootEntry& entry : entries) names.push_back(entry.name);
  return names;
}

void BootEntryFromSetup(uint16_t position) {
  IgnoreStatus(
      BootFromSetup([position] { return BootByListPosition(position, BootListOrder::kCachedOrder); }));
}

// A leading BBS node names the device type itself. Without one, only a leading CD-ROM node makes
// the option optical; everything else, an empty path included, counts as a disk.
BootDeviceClass ClassOf(const LoadOption& option) {
  if (const auto legacy = option.path().Front<uefi::BbsNode>()) {
    switch (legacy->device_type) {
      case uefi::BbsDeviceType::kFloppy:
        return BootDeviceClass::kFloppy;
      case uefi::BbsDeviceType::kCdRom:
        return BootDeviceClass::kOptical;
      case uefi::BbsDeviceType::kUsb:
        return BootDeviceClass::kUsb;
      default:
        return BootDeviceClass::kDisk;
    }
  }
  // Emptiness is tested first because front() needs a node.
  const bool optical = !option.path().empty() && option.path().nodes().front().kind == uefi::kCdRomNode;
  return optical ? BootDeviceClass::kOptical : BootDeviceClass::kDisk;
}

ImageId IconOf(BootDeviceClass device) {
  switch (device) {
    case BootDeviceClass::kFloppy:
      return img::kFloppyDevice;
    case BootDeviceClass::kOptical:
      return img::kOpticalDevice;
    case BootDeviceClass::kUsb:
      return img::kUsbDevice;
    default:
      return img::kDiskDevice;
  }
}

}  // namespace foyer
