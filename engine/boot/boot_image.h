// Finds and loads the image that a boot option names.
#pragma once

#include <optional>

#include "platform/support/device_path.h"

namespace foyer {

// The full path for one that begins with a hard-drive node; nothing when no partition matches.
std::optional<DevicePath> ExpandHardDriveDevicePath(const DevicePath& short_form);

// Exactly that path.
Result<Handle> LoadImageAt(const DevicePath& path);

// Falls back to the removable-media file of the volume or USB device that the path names.
Result<Handle> LoadBootImage(const DevicePath& path);

}  // namespace foyer
