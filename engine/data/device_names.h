// Names a device after the last messaging node of its path.
#pragma once

#include <optional>
#include <string>

#include "platform/support/device_path.h"

namespace foyer {

// `drive_information` is the Legacy BIOS's array of IDE controllers, which `bbs_index` selects a drive of.
std::optional<std::u16string> DescribeMessagingDevicePath(const DevicePath& path, size_t bbs_index,
                                                          ByteSpan drive_information);

}  // namespace foyer
