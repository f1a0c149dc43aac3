#include "engine/textui/setup/string_controls.h"

#include "engine/data/control_edits.h"
#include "engine/data/exit_actions.h"
#include "engine/forms/ifr/ifr_fields.h"
#include "engine/post/text_output.h"
#include "engine/security/password_change.h"
#include "engine/textui/default_boxes.h"
#include "engine/textui/popup_edit_control.h"
#include "engine/textui/setup/setup_application.h"
#include "platform/support/wipe.h"
#include "platform/uefi/text_output.h"
#include "strings/popups.h"

namespace foyer {
namespace {

// False when it was cancelled; `text` then stays as it was.
bool RunPopupEditor(ActionReader& reader, PopupEditControl& popup, std::u16string& text) {
  uefi::SimpleTextOutputProtocol* console = System().con_out;
  const bool cursor_was_visible = console && console->mode->cursor_visible;
  std::optional<bool> accepted;
  popup.SetPopupEditText(text);
  popup.SetCallback(
      [&](const CallbackRecord& record) { accepted = std::holds_alternative<TextEntered>(record); });
  while (!accepted) {
    IgnoreStatus(popup.Draw());
    FlushTextScreen();
    popup.ShowCursor();
    IgnoreStatus(popup.HandleAction(reader.Next()));
  }
  if (console) IgnoreStatus(console->EnableCursor(console, cursor_was_visible));
  if (*accepted) text = popup.text();
  return *accepted;
}

}  // namespace

std::optional<std::u16string> StringControl::ValueText() const {
  return ReadControlText(control()).value_or({});
}

Status StringControl::OnKey(KeyKind key, const ActionRecord&) {
  if (locked() || key != KeyKind::kEnter) return Status::kUnsupported;
  std::u16string text = *ValueText();
  {
    PopupEditControl popup(PromptText(), IfrGetMaximum(control().opcode), /*hidden=*/false);
    RunPopupEditor(application_.reader(), popup, text);
  }
  if (text.empty() || IsLengthInRange(control(), text)) {
    IgnoreStatus(EditString(control(), text));
  } else {
    ShowMessageBoxRecord(kInvalidInputRangeBox, MessageBoxType::kOk);
  }
  return Status::kSuccess;
}

bool PasswordControl::Ask(StringId title, std::u16string& text) {
  Wipe(text);
  PopupEditControl popup(EngineText(title), IfrGetMaximum(control().opcode), /*hidden=*/true);
  return RunPopupEditor(application_.reader(), popup, text);
}

const MessageBoxRecord* PasswordControl::RunDialogue() {
  std::u16string current, fresh, confirmation;
  const ScopedWipe wipe_current(current), wipe_fresh(fresh), wipe_confirmation(confirmation);
  const auto store = [&]() -> const MessageBoxRecord* {
    if (Failed(StorePassword(control(), fresh))) return &kInvalidPasswordBox;
    if (control().flags.reset_required) SetupResetFlag = true;
    return nullptr;
  };

  const bool has_password = HasPassword(control());
  if (has_password) {
    if (!Ask(str::kEnterCurrentPassword, current)) return nullptr;
    if (!IsCurrentPassword(control(), current)) return &kInvalidPasswordBox;
  }
  for (;;) {
    if (!Ask(str::kCreateNewPassword, fresh)) return nullptr;
    if (!fresh.empty() || IsDrivePassword(control())) break;
    if (!has_password) return &kInvalidPasswordBox;
    SavedTextScreen page = SaveTextScreen();
    if (Confirmed(&kClearOldPasswordBox)) return store();
    RestoreTextScreen(std::move(page));
  }
  if (!fresh.empty() && !IsLengthInRange(control(), fresh)) return &kInvalidInputRangeBox;
  if (!Ask(str::kConfirmNewPassword, confirmation)) return nullptr;
  return IsSamePassword(control(), fresh, confirmation) ? store() : &kInvalidPasswordBox;
}

Status PasswordControl::OnKey(KeyKind key, const ActionRecord&) {
  if (locked() || key != KeyKind::kEnter) return Status::kUnsupported;
  if (const MessageBoxRecord* problem = RunDialogue()) ShowMessageBoxRecord(*problem, MessageBoxType::kOk);
  return Status::kSuccess;
}

}  // namespace foyer
