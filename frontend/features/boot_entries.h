// What the boot menus and lists show of the boot options.
#pragma once

#include <string>
#include <vector>

#include "engine/boot/boot_options.h"
#include "platform/protocols/image_resource.h"

namespace foyer {

struct BootEntry {
  std::u16string name;
  uint16_t position;  // In BootListOrder::kCachedOrder.
};

enum class BootEntryFilter { kAll, kEnabled };

// In the order as it is now. A hidden option has no entry.
std::vector<BootEntry> ListBootEntries(BootEntryFilter filter);
std::vector<std::u16string> NamesOf(const std::vector<BootEntry>& entries);

// Returns when the boot failed or the program came back, with setup's screen restored.
void BootEntryFromSetup(uint16_t position);

enum class BootDeviceClass { kFloppy = 1, kDisk = 2, kOptical = 3, kUsb = 5 };

// From the first node of its path.
BootDeviceClass ClassOf(const LoadOption& option);
// Of theme::kIconSize.
ImageId IconOf(BootDeviceClass device);

}  // namespace foyer
