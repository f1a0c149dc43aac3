// Where the platform starts the driver.
#pragma once

#include "platform/support/services.h"

namespace foyer {

// Connects the layers and starts the engine.
Status EFIAPI DriverEntry(Handle image, uefi::SystemTable* system_table);

}  // namespace foyer
