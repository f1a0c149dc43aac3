// Replaces functions of the platform's tables and protocols until an operating system takes over.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace foyer::board {

// `undo` runs when boot services end, so it may not allocate. Also keeps the runtime table's checksum right.
void KeepHookUntilExit(std::function<void()> undo);

// Gives the function that was there.
template <class Function>
Function* HookService(Function*& slot, std::type_identity_t<Function*> replacement) {
  Function* original = std::exchange(slot, replacement);
  KeepHookUntilExit([&slot, original] { slot = original; });
  return original;
}

}  // namespace foyer::board
