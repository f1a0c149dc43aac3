// Keeps "LegacyDevOrder" in step with the boot options and the BBS table, and answers questions about it.
#pragma once

#include "engine/boot/boot_list.h"
#include "platform/support/pool.h"

namespace foyer {

// Gives each legacy option its group and its devices, and drops those without one from "BootOrder". A damaged
// variable changes nothing.
Status RebuildLegacyDevOrder();

// Replaces `target` by the default groups, in the order of the options. A failure changes nothing.
Status BuildLegacyOrderFromDefaults(PoolBuffer& target, ByteSpan default_order);

// The name of the first device; nothing when the group is damaged.
std::optional<std::u16string> GetLegacyDisplayName(const BootOptionRecord& option);

// Asks the option's group only, not whether the option itself is disabled.
bool IsLegacyDeviceDisabled(const BootOptionRecord& option, size_t device, DisabledTest test);

// Whether the group is whole and its first device is enabled.
bool HasBootableLegacyDevice(const BootOptionRecord& option);

}  // namespace foyer
