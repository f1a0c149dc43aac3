// The board's on-screen keyboard.
#pragma once

#include "board/console/keyboard.h"

namespace foyer::board {

// Installs OnScreenKeyboardProtocol. What is typed on it comes out of `keyboard`.
Status InstallScreenKeyboard(Keyboard& keyboard);

}  // namespace foyer::board
