// Tells the legacy BIOS, right before a boot, in which order to try its devices.
#pragma once

#include "engine/boot/boot_options.h"

namespace foyer {

// The devices of the legacy options in `order`, or of `option` alone when that is empty.
Status SetBbsPrioritiesForBoot(const BootOptionRecord& option, std::span<const uint16_t> order);

// That device of the option, then the others in their stored order.
Status BootBbsDeviceFirst(const BootOptionRecord& option, size_t device);

}  // namespace foyer
