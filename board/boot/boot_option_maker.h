// Keeps the Boot#### options in step with the machine. Foyer orders and boots them, but never makes one.
#pragma once

#include <string>

#include "platform/uefi/base.h"

namespace foyer::board {

// Deletes the option and the keys with which the platform opens its own menu.
void RemovePlatformMenuOption();

// Adds an option, at the end of the order, for each volume with a loader that no option names yet.
void CreateBootOptions();

// The model of the disk that the handle is on, or its kind when no driver names it.
std::u16string DiskName(uefi::Handle handle);

}  // namespace foyer::board
