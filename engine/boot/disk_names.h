// Names boot options after the connector and the model of their disk.
#pragma once

#include <optional>
#include <string>

#include "platform/support/device_path.h"

namespace foyer {

// The number of the board's connector, from 0.
inline constexpr uint32_t kM2Port = 4;
std::optional<uint32_t> GetDiskPortNumber(Handle disk);

// The description with the port and the model, for a path that begins with a hard-drive node.
std::optional<std::u16string> BuildPortBasedName(const DevicePath& path, std::u16string_view description);

// Gives the options on hard drives those names, in memory only.
void RenameHardDriveBootOptions();

}  // namespace foyer
