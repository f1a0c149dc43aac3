// The key-code protocol, on top of the platform's Simple Text Input Ex.
#pragma once

#include <optional>
#include <string>

#include "platform/protocols/key_code.h"
#include "platform/support/result.h"

namespace foyer::board {

class Keyboard : public KeyCodeProtocol {
 public:
  // On the console-input handle.
  Status Install();

  // For the on-screen keyboard: this is the next key.
  void Type(uefi::InputKey key) { on_screen_key_ = key; }

  // Delivers no key until the password has been typed.
  void Lock(std::u16string_view password);
  bool locked() const { return !password_.empty(); }

 private:
  Status OnReset(bool extended_verification);
  Status OnReadKey(EngineKeyData* key);
  void TryUnlock(char16_t character);

  uefi::SimpleTextInputExProtocol* input_ = nullptr;
  std::optional<uefi::InputKey> on_screen_key_;
  std::u16string password_;
  std::u16string typed_;
};

}  // namespace foyer::board
