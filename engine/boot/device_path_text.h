// A short text for a device that has no name.
#pragma once

#include <string>

#include "platform/support/device_path.h"

namespace foyer {

std::u16string FormatDevicePathText(const DevicePath& path);

}  // namespace foyer
