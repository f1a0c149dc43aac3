// The board's pointer driver.
#pragma once

#include "platform/support/result.h"

namespace foyer::board {

// Installs PointerDeviceProtocol. Without a tablet the pointer rests in the middle, and setup works by
// keyboard.
Status InstallPointerDevice();

}  // namespace foyer::board
