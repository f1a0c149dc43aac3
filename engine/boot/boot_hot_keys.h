// The Key#### variables: keys that boot an option straight from POST.
#pragma once

#include <optional>

#include "platform/protocols/key_code.h"

namespace foyer {

// Tells the operating system that such keys work, and loads them.
void LoadBootHotKeys();

// Skips a key that is damaged or whose option has changed since it was made.
void ReloadBootHotKeys();
void ClearBootHotKeys();

// The number of the option that the key boots.
std::optional<uint16_t> FindBootHotKey(const EngineKeyData& key);

}  // namespace foyer
