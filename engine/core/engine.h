// The engine's start and the release of what setup needed.
#pragma once

#include "platform/support/services.h"

namespace foyer {

// The driver's entry. After an error nothing is left installed, since the platform then unloads the driver.
Status EFIAPI EngineEntry(Handle image, uefi::SystemTable* system_table);

// Releases the run-time tables and resets the console. May run at any time, and twice. Returns `status`.
Status EngineCleanup(Status status);

}  // namespace foyer
