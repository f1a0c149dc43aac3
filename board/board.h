// The reference board: what a platform has to provide around Foyer, and an example to port from.
#pragma once

#include "platform/support/services.h"

namespace foyer {

// Runs the three phases below, and halts with a line on the serial console when one fails.
Status EFIAPI BoardEntry(Handle image, uefi::SystemTable* system_table);

namespace board {

// Publishes the protocols, variables and forms that the driver looks for.
Status InstallPlatform(Handle image);

// Has the firmware's dispatcher load the drivers of the volume in flash.
Status DispatchFirmware();

// Connects the devices and hands the machine to the POST manager.
Status RunBootPhase();

}  // namespace board
}  // namespace foyer
