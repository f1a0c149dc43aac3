// What the function keys do.
#pragma once

#include <span>

#include "platform/protocols/post_manager.h"

namespace foyer {

// A handler checks for itself whether its page is the one that is shown.
struct FunctionKey {
  HotKey key;
  void (*handler)();
};

std::span<const FunctionKey> FunctionKeyTable();

// Any modifier prevents a match.
void FunctionKeyDispatch(const EngineKeyData& key);

}  // namespace foyer
