#include "engine/security/password_change.h"

#include <algorithm>

#include "engine/data/control_edits.h"
#include "engine/forms/browser/callbacks.h"
#include "engine/forms/controls.h"
#include "engine/post/passwords.h"
#include "engine/security/drive_security_page.h"
#include "platform/support/text.h"
#include "platform/support/wipe.h"

namespace foyer {
namespace {

// A typed text as the control takes it: our own passwords and those of drives know no lower case.
class Secret {
 public:
  Secret(const SetupControlRecord& control, std::u16string_view typed) : text_(typed) {
    if (control.variable == VariableIndex::kPasswords || IsDrivePassword(control))
      std::ranges::transform(text_, text_.begin(), ToUpperAscii);
    const size_t width = IfrGetQuestionWidth(control.opcode);
    plain_ = StoredText(text_, width);
    stored_ = IsEncodedPasswordControl(control) ? EncodePasswordCopy(text_, width) : plain_;
  }
  ~Secret() {
    Wipe(text_);
    Wipe(plain_);
    Wipe(stored_);
  }

  std::u16string_view text() const { return text_; }
  // Both have the question's width.
  ByteSpan plain() const { return plain_; }
  ByteSpan stored() const { return stored_; }

 private:
  std::u16string text_;
  Bytes plain_;
  Bytes stored_;
};

}  // namespace

bool IsCurrentPassword(const SetupControlRecord& control, std::u16string_view typed) {
  const Secret secret(control, typed);
  if (IsDrivePassword(control)) return Succeeded(HddPasswordCheck(control, secret.text()));
  Bytes stored(secret.stored().size());
  const ScopedWipe wipe(stored);
  return Succeeded(ReadControlValue(control, stored)) && std::ranges::equal(stored, secret.stored());
}

bool IsSamePassword(const SetupControlRecord& control, std::u16string_view first,
                    std::u16string_view second) {
  return Secret(control, first).text() == Secret(control, second).text();
}

Status StorePassword(const SetupControlRecord& control, std::u16string_view typed) {
  const Secret secret(control, typed);
  SnapshotNewValue(control, secret.plain());
  SnapshotOldValue(&control);
  TRY(IsDrivePassword(control) ? HddPasswordSet(control, secret.text())
                               : WriteControlValue(control, secret.stored()));
  if (IsDrivePassword(control)) RefreshHddSecurityPage();
  return AskDriver(control);
}

bool HasPassword(const SetupControlRecord& control) {
  return IsDrivePassword(control) ? Succeeded(HddPasswordCheck(control)) : PasswordControlIsSet(control);
}

PasswordResult ChangePassword(const SetupControlRecord& control, const TypedPasswords& typed) {
  if (HasPassword(control)) {
    if (typed.current.empty()) return PasswordResult::kInvalid;
    if (!IsCurrentPassword(control, typed.current)) return PasswordResult::kWrongCurrent;
    if (typed.fresh.empty() && typed.confirmation.empty() && !IsDrivePassword(control))
      return PasswordResult::kClearRequested;
  }
  const bool acceptable =
      IsLengthInRange(control, typed.fresh) && IsSamePassword(control, typed.fresh, typed.confirmation);
  return acceptable && Succeeded(StorePassword(control, typed.fresh)) ? PasswordResult::kStored
                                                                      : PasswordResult::kInvalid;
}

}  // namespace foyer
