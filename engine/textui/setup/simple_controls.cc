#include "engine/textui/setup/simple_controls.h"

#include "engine/data/control_edits.h"
#include "engine/data/exit_actions.h"
#include "engine/data/special_actions.h"
#include "engine/forms/browser/callbacks.h"
#include "engine/forms/browser/page_values.h"
#include "engine/forms/special_controls.h"
#include "engine/textui/setup/screen_layout.h"
#include "engine/textui/setup/setup_application.h"

namespace foyer {

Status SubmenuControl::Draw() {
  TRY(PageControl::Draw());
  DrawRepeated(area_.column - kControlInset, area_.row, 1, glyph::kArrowRight, PromptColours());
  return Status::kSuccess;
}

Status SubmenuControl::OnKey(KeyKind key, const ActionRecord&) {
  if (key != KeyKind::kEnter) return Status::kUnsupported;
  SnapshotOldValue(nullptr);
  application_.ShowPage(control().target_page, control().target_question);
  if (Failed(AskDriver(control()))) {
    application_.ShowPage(control().page);
  } else {
    SpecialControlAction(*shown_.control, {.run = [this](FrontEndAction action) { application_.Run(action); },
                                           .restore_layout = AdjustTextLayout});
  }
  return Status::kSuccess;
}

std::u16string TextControl::PromptText() const {
  const std::u16string prompt = PageControl::PromptText();
  return prompt == kSeparatorPrompt ? std::u16string(area_.width, glyph::kHorizontal) : prompt;
}

std::optional<std::u16string> TextControl::ValueText() const {
  std::u16string text = ControlText(control(), control().opcode.As<uefi::IfrText>().second_text);
  return text.empty() ? std::nullopt : std::optional(std::move(text));
}

Status ActionControl::OnKey(KeyKind key, const ActionRecord&) {
  if (key != KeyKind::kEnter) return Status::kUnsupported;
  if (control().flags.reset_required) SetupResetFlag = true;
  RunActionControl(control());
  return Status::kSuccess;
}

Status ActionControl::OnRefreshDue() {
  if (control().flags.interactive && GetEnclosingSuppressIfValue(control()) == kLivePromptValue) {
    IgnoreStatus(CallControlCallbackPrompt(control()));
  }
  return Status::kSuccess;
}

Status ResetButtonControl::OnKey(KeyKind key, const ActionRecord&) {
  constexpr uefi::DefaultId kNoStore = 0xFFFF;
  const uefi::DefaultId store = control().opcode.As<uefi::IfrResetButton>().default_id;
  if (key != KeyKind::kEnter || !control().opcode.Is(IfrOp::kResetButton) || store == kNoStore) {
    return Status::kUnsupported;
  }
  return ApplyPageDefaults(control(), store);
}

}  // namespace foyer
