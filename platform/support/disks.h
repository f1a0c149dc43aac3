// The disk behind a path or a partition.
#pragma once

#include <optional>
#include <string>

#include "platform/support/device_path.h"

namespace foyer {

// The disk or partition that the path leads to or through; null when there is none.
Handle BlockDeviceOf(const DevicePath& path);

// " (1024MB) ", for a path through a disk interface to a medium that is present.
std::optional<std::u16string> GetDeviceSizeText(const DevicePath& path);

// The disk of a partition; any other handle is given back.
Handle GetWholeDiskHandle(Handle handle);

// Empty when no driver names it.
std::u16string GetDiskModelName(Handle handle);

bool VolumeHoldsFile(Handle volume, const char16_t* path);

}  // namespace foyer
