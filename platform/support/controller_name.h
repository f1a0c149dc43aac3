// Asks the drivers of a device for its name.
#pragma once

#include <optional>
#include <string>

#include "platform/uefi/base.h"

namespace foyer {

// The English name of `controller`, or of its `child` when one is given, from the first driver that has one.
std::optional<std::u16string> GetControllerName(uefi::Handle controller, uefi::Handle child = nullptr);

}  // namespace foyer
