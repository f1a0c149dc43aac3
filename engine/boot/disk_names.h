// What is said about the disk behind a boot option.
#pragma once

#include <optional>
#include <string>

#include "platform/support/device_path.h"

namespace foyer {

// " (1024MB) ", for a path through a disk interface to a medium that is present.
std::optional<std::u16string> GetDeviceSizeText(const DevicePath& path);

std::u16string_view WithoutTrailingBlanks(std::u16string_view text);

// The disk of a partition; any other handle is given back.
Handle GetWholeDiskHandle(Handle handle);

// Empty when no driver names it.
std::u16string GetDiskModelName(Handle handle);

// The number of the board's connector, from 0.
inline constexpr uint8_t kM2Port = 4;
std::optional<uint8_t> GetDiskPortNumber(Handle disk);

// The description with the port and the model, for a path that begins with a hard-drive node.
std::optional<std::u16string> BuildPortBasedName(const DevicePath& path, std::u16string_view description);

// Gives the options on hard drives those names, in memory only.
void RenameHardDriveBootOptions();

}  // namespace foyer
