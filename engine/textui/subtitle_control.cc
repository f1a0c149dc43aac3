#include "engine/textui/subtitle_control.h"

#include "engine/forms/expressions/conditions.h"
#include "engine/forms/hii_strings.h"
#include "engine/textui/text_layout.h"

namespace foyer {

Status SubtitleControl::Initialize(const SetupControlRecord& record) {
  TRY(SetupControl::Initialize(record));
  background_ = ControlColours().background;
  refresh_countdown_ = record.flags.refresh_interval;
  return Status::kSuccess;
}

Status SubtitleControl::SetSubtitleStyle(TextAlignment alignment) {
  if (alignment > TextAlignment::kRight) return Status::kInvalidParameter;
  alignment_ = alignment;
  return Status::kSuccess;
}

Result<int> SubtitleControl::GetControlHeight(int width) const {
  return WrapTextToWidth(Text(), width).size();
}

Status SubtitleControl::Draw() {
  const ConditionResult condition = record_ ? EvaluateControlConditions(*record_) : ConditionResult::kNone;
  const bool grey = condition == ConditionResult::kGrayedOut;
  if (!grey && condition != ConditionResult::kNone) return Status::kUnsupported;
  const TextAttribute text_colours = grey ? background_ | attribute::kDarkGrey : colours();

  const std::vector<std::u16string> lines = WrapTextToWidth(Text(), area_.width);
  const int surplus = scrollable_ ? std::max<int>(std::ssize(lines) - area_.height, 0) : 0;
  first_line_ = std::clamp(first_line_, 0, surplus);
  for (int offset = 0; offset < area_.height; ++offset) {
    const int row = area_.row + offset;
    DrawRepeated(area_.column, row, area_.width + scrollable_, u' ', text_colours);
    if (first_line_ + offset >= std::ssize(lines)) continue;
    DrawStringAligned(area_.column, area_.column + area_.width, row, alignment_, lines[first_line_ + offset],
                      text_colours);
  }
  MarkRowsDirty(area_.row, area_.last_row());
  return Status::kSuccess;
}

Status SubtitleControl::HandleAction(ActionRecord& action) {
  if (action.ticks() && refresh_countdown_ != 0) {
    --refresh_countdown_;
    if (refresh_countdown_ == 0) {
      refresh_countdown_ = record_->flags.refresh_interval;
      return Status::kSuccess;
    }
  }
  if (scrollable_ && action.key()) {
    const KeyKind meaning = action.Meaning();
    if (meaning == KeyKind::kLetterK || meaning == KeyKind::kLetterM) {
      first_line_ += meaning == KeyKind::kLetterK ? -1 : 1;
      IgnoreStatus(Draw());
    }
  }
  return Status::kUnsupported;
}

std::u16string SubtitleControl::Text() const {
  return record_ ? HiiText(record_->hii_handle, record_->prompt) : text_;
}

}  // namespace foyer
