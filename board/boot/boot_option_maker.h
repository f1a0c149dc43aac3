// Keeps the Boot#### options in step with the machine. Foyer orders and boots them, but never makes one.
#pragma once

namespace foyer::board {

// Deletes the option and the keys with which the platform opens its own menu.
void RemovePlatformMenuOption();

// Adds an option, at the end of the order, for each volume with a loader that no option names yet.
void CreateBootOptions();

}  // namespace foyer::board
