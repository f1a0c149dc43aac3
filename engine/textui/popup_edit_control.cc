#include "engine/textui/popup_edit_control.h"

#include "engine/post/text_output.h"
#include "engine/textui/colour_escapes.h"
#include "engine/textui/text_layout.h"

namespace foyer {
namespace {

constexpr int kPadding = 4;
constexpr int kTitleIndent = 2;

int TitleWidth(int width) { return width - kTitleIndent - 1; }
int EntryWidth(int width) { return std::max(width - 2, 2); }

}  // namespace

PopupEditControl::PopupEditControl(std::u16string_view title, size_t max_length, bool hidden)
    : PopupControl(StripEscapeSequences(title), Layout::kWindow), entry_(max_length, hidden) {
  const int width =
      std::min(std::max<int>(TextCells(title_), max_length) + kPadding, ScreenColumns() - kScreenMargin);
  // The first line of the title is in the frame.
  const int title_rows = std::max<int>(WrapTextToWidth(title_, TitleWidth(width)).size(), 1);
  SetDimensions(width, title_rows + EntryRows(width) + 1);
  RestoreScreenOnClose();
}

int PopupEditControl::EntryRows(int width) const { return entry_.max_length() / EntryWidth(width) + 1; }

void PopupEditControl::DrawPopupTitle(std::u16string_view text, int row) const {
  DrawTextLines(
      {area_.column + kTitleIndent, row, TitleWidth(area_.width), area_.height - EntryRows(area_.width) - 1},
      text);
}

Status PopupEditControl::Draw() {
  IgnoreStatus(PopupControl::Draw());
  const std::u16string shown = entry_.ShownText();
  std::u16string_view rest = shown;
  for (int row = std::max(area_.last_row() - EntryRows(area_.width), area_.row + 1); row < area_.last_row();
       ++row) {
    const std::u16string_view line = CutToWidth(rest, EntryWidth(area_.width));
    DrawStringAt(area_.column + 1, row, line, colours());
    cursor_column_ = area_.column + 1 + TextCells(line);
    cursor_row_ = row;
    rest.remove_prefix(line.size());
    if (rest.empty()) break;
  }
  return Status::kSuccess;
}

void PopupEditControl::ShowCursor() const { ShowTextCursor(cursor_column_, cursor_row_, colours()); }

// A click beside the popup cancels it.
KeyKind PopupEditControl::PointerMeaning(const ActionRecord& action) const {
  const KeyKind meaning = action.Meaning();
  const bool click = meaning == KeyKind::kPointerClick || meaning == KeyKind::kEnter;
  return click && !area_.Contains(action.pointer()->column, action.pointer()->row) ? KeyKind::kEscape
                                                                                   : meaning;
}

Status PopupEditControl::HandleAction(ActionRecord& action) {
  if (!action.key() && !action.pointer()) return Status::kUnsupported;
  switch (const KeyKind meaning = action.key() ? action.Meaning() : PointerMeaning(action)) {
    case KeyKind::kLeft:
    case KeyKind::kRight:
    case KeyKind::kUp:
    case KeyKind::kDown:
    case KeyKind::kTab:
      break;
    case KeyKind::kEnter:
      entry_.Commit();
      Report(TextEntered{entry_.text()});
      break;
    case KeyKind::kEscape:
      entry_.Revert();
      Report(Cancelled{});
      break;
    default:
      if (action.key()) entry_.Edit(*action.key(), meaning);
  }
  return Draw();
}

}  // namespace foyer
