// The driver-health pages of setup, and the repair of a device that would not boot.
#pragma once

#include <optional>
#include <string>

#include "engine/data/setup_tables.h"
#include "platform/support/device_path.h"

namespace foyer {

// The line of the n-th driver that reports on its health: its name and its state.
std::optional<std::u16string> DriverHealthDriverName(size_t driver);

// Selects that driver, lists its controllers and their children, and tells the forms how many there are.
Status RebuildDriverHealthList(size_t driver);

std::optional<std::u16string> DriverHealthControllerName(size_t node);

// Does what the node's state calls for. That may make the control a link to the driver's own form.
void DriverHealthAction(SetupControlRecord& control, size_t node);

// Succeeds when the device is healthy, after a repair if it needed one. Shows nothing.
Status CheckBootDeviceHealth(const DevicePath& path);

}  // namespace foyer
