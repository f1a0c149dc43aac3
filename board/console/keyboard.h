// The key-code protocol, on top of the platform's Simple Text Input Ex.
#pragma once

#include <optional>

#include "platform/protocols/key_code.h"
#include "platform/support/result.h"

namespace foyer::board {

class Keyboard : public KeyCodeProtocol {
 public:
  // On the console-input handle.
  Status Install();

  // For the on-screen keyboard: this is the next key.
  void Type(uefi::InputKey key) { on_screen_key_ = key; }

 private:
  Status OnReset(bool extended_verification);
  Status OnReadKey(EngineKeyData* key);

  uefi::SimpleTextInputExProtocol* input_ = nullptr;
  std::optional<uefi::InputKey> on_screen_key_;
};

}  // namespace foyer::board
