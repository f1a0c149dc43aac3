// The boot list: one entry for each UEFI option and one for each device of a legacy option.
#pragma once

#include <optional>

#include "engine/boot/boot_options.h"

namespace foyer {

// The menus count in kCachedOrder: the cached BootOrder, with the disabled options in its disabled places.
enum class BootListOrder { kTable, kCachedOrder };

// What "disabled" asks: the option's stored attribute, or the user's unsaved order.
enum class DisabledTest { kStored, kCachedOrder };

struct BootListEntry {
  BootOptionRecord* option;
  size_t device;  // Within a legacy option.
};

// Hidden options count too.
uint16_t CountBootListEntries();

std::optional<BootListEntry> FindBootListEntry(size_t position, BootListOrder order);

// Nothing for a hidden option or past the end.
std::optional<std::u16string> GetBootListEntryName(size_t position, BootListOrder order);

bool IsBootEntryDisabled(size_t position, BootListOrder order, DisabledTest test);

}  // namespace foyer
