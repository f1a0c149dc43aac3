#include "engine/textui/setup/page_control.h"

#include "engine/forms/browser/varstore_access.h"
#include "engine/forms/expressions/conditions.h"
#include "engine/textui/setup/screen_layout.h"
#include "engine/textui/setup/setup_application.h"
#include "engine/textui/text_layout.h"

namespace foyer {
namespace {

// The columns of a prompt that has a value beside it.
int PromptColumns() {
  return CurrentLayout().prompt_width - CurrentLayout().controls.area.column - kControlInset;
}

int LineCount(std::u16string_view text, int width) {
  return std::max<int>(WrapTextToWidth(text, width).size(), 1);
}

}  // namespace

PageControl::PageControl(SetupApplication& application, ShownControl shown)
    : application_(application),
      shown_(std::move(shown)),
      refresh_countdown_(control().flags.refresh_interval) {
  background_ = CurrentLayout().controls.background;
}

bool PageControl::IsShown() const {
  const ConditionResult condition = EvaluateControlConditions(control());
  return condition == ConditionResult::kNone || condition == ConditionResult::kGrayedOut;
}

Status PageControl::SetFocus(bool focused) {
  if (focused && EvaluateControlConditions(control()) != ConditionResult::kNone) return Status::kUnsupported;
  focused_ = focused;
  return Status::kSuccess;
}

int PageControl::ValueWidth(int width) { return width - CurrentLayout().prompt_width; }

Result<int> PageControl::GetControlHeight(int width) const {
  const std::optional<std::u16string> value = ValueText();
  if (!value) return LineCount(PromptText(), width);
  return std::max(LineCount(PromptText(), PromptColumns()), LineCount(*value, ValueWidth(width)));
}

TextAttribute PageControl::PromptColours() const {
  if (grayed_) return background_ | attribute::kDarkGrey;
  return background_ | (focused_ ? palette_.selected_label_foreground : palette_.unselected_label_foreground);
}

TextAttribute PageControl::ValueColours(bool highlighted) const {
  if (grayed_) return background_ | attribute::kDarkGrey;
  return background_ | (highlighted ? palette_.selected_foreground : palette_.unselected_foreground);
}

Status PageControl::Draw() {
  const ConditionResult condition = EvaluateControlConditions(control());
  grayed_ = condition == ConditionResult::kGrayedOut;
  if (!grayed_ && condition != ConditionResult::kNone) return Status::kUnsupported;

  TextRect prompt = area_;
  if (ValueText()) {
    prompt.width = PromptColumns();
    DrawValue({area_.column + CurrentLayout().prompt_width, area_.row, ValueWidth(area_.width), area_.height},
              ValueColours(focused_));
  }
  DrawTextLines(prompt, PromptText(), PromptColours());
  MarkRowsDirty(area_.row, area_.last_row());
  return Status::kSuccess;
}

void PageControl::DrawValue(const TextRect& area, TextAttribute colours) {
  DrawTextLines(area, *ValueText(), colours);
}

Status PageControl::HandleAction(ActionRecord& action) {
  if (action.ticks()) return CountTick();
  if (!focused_ || !action.pending()) return Status::kUnsupported;
  const KeyKind meaning = action.Meaning();
  if (action.pointer() && (meaning != KeyKind::kEnter || !IsUnderPointer(*action.pointer()))) {
    return Status::kUnsupported;
  }
  return OnKey(meaning, action);
}

bool PageControl::IsUnderPointer(const PointerEventRecord& pointer) const {
  return area_.Contains(pointer.column, pointer.row);
}

Status PageControl::CountTick() {
  if (refresh_countdown_ == 0 || application_.FrameHasActiveControl()) return Status::kUnsupported;
  --refresh_countdown_;
  if (refresh_countdown_ != 0) return Status::kUnsupported;
  refresh_countdown_ = control().flags.refresh_interval;
  return OnRefreshDue();
}

Status PageControl::OnRefreshDue() { return RefreshControlFromVariable(control()); }

}  // namespace foyer
