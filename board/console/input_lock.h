// Locks the console's standard input. The key-code protocol stays open, so that setup's boxes can be
// answered.
#pragma once

#include <string_view>

namespace foyer::board {

// Standard input delivers no key until the password has been typed into it.
void LockStandardInput(std::u16string_view password);
bool IsStandardInputLocked();

}  // namespace foyer::board
