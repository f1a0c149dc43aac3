#include "engine/post/standard_keyboard.h"

#include "engine/post/post_keys.h"
#include "platform/support/protocol.h"

namespace foyer {
namespace {

class StandardKeyboard : public KeyCodeProtocol {
 public:
  StandardKeyboard() {
    Reset = Thunk<&StandardKeyboard::OnReset>::Call;
    ReadKey = Thunk<&StandardKeyboard::OnReadKey>::Call;
  }

  // False when there is no console input to stand on.
  bool Attach() {
    extended_ = HandleProtocol<uefi::SimpleTextInputExProtocol>(System().console_in_handle);
    plain_ = System().con_in;
    wait_for_key = extended_ ? extended_->wait_for_key : plain_ ? plain_->wait_for_key : nullptr;
    return extended_ || plain_;
  }

 private:
  Status OnReset(bool extended_verification) {
    if (extended_) return extended_->Reset(extended_, extended_verification);
    return plain_->Reset(plain_, extended_verification);
  }

  Status OnReadKey(EngineKeyData* key) {
    uefi::KeyData stroke{};
    if (extended_) {
      TRY(extended_->ReadKeyStrokeEx(extended_, &stroke));
    } else {
      TRY(plain_->ReadKeyStroke(plain_, &stroke.key));
    }
    *key = {.scan_code = stroke.key.scan_code,
            .character = stroke.key.character,
            .shift_state = stroke.shift_state,
            .toggle_state = stroke.toggle_state};
    return Status::kSuccess;
  }

  uefi::SimpleTextInputExProtocol* extended_ = nullptr;
  uefi::SimpleTextInputProtocol* plain_ = nullptr;
};

}  // namespace

KeyCodeProtocol* KeyboardForBoxes() {
  if (KeyCodeProtocol* keyboard = ConsoleKeyboard()) return keyboard;
  static StandardKeyboard stand_in;
  return stand_in.Attach() ? &stand_in : nullptr;
}

}  // namespace foyer
