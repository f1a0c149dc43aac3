#include "board/console/keyboard.h"

#include "platform/support/protocol.h"

namespace foyer::board {

Status Keyboard::Install() {
  Handle handle = System().console_in_handle;
  input_ = HandleProtocol<uefi::SimpleTextInputExProtocol>(handle);
  if (!input_) return Status::kNotFound;
  Reset = Thunk<&Keyboard::OnReset>::Call;
  ReadKey = Thunk<&Keyboard::OnReadKey>::Call;
  wait_for_key = input_->wait_for_key;
  return InstallProtocol<KeyCodeProtocol>(handle, this);
}

Status Keyboard::OnReset(bool extended_verification) { return input_->Reset(input_, extended_verification); }

Status Keyboard::OnReadKey(EngineKeyData* key) {
  uefi::KeyData stroke{};
  if (on_screen_key_) {
    stroke.key = *std::exchange(on_screen_key_, std::nullopt);
  } else {
    TRY(input_->ReadKeyStrokeEx(input_, &stroke));
  }
  *key = {.scan_code = stroke.key.scan_code,
          .character = stroke.key.character,
          .shift_state = stroke.shift_state,
          .toggle_state = stroke.toggle_state};
  return Status::kSuccess;
}

}  // namespace foyer::board
