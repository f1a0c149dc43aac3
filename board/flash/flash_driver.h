// The board's flash driver. It is an image of its own, which every update file carries, and the flash chip
// too.
#pragma once

#include "platform/support/services.h"

namespace foyer {

// Installs FlashUpdateProtocol.
Status EFIAPI FlashDriverEntry(Handle image, uefi::SystemTable* system_table);

}  // namespace foyer
