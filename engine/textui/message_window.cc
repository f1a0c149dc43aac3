#include "engine/textui/message_window.h"

#include <span>

#include "engine/post/text_output.h"
#include "engine/textui/text_drawing.h"
#include "engine/textui/text_layout.h"

namespace foyer {
namespace {

MessageWindow& window = PostMessageWindow;

int LastRow() { return std::min(window.bottom, ScreenRows() - 1); }
int RightBound() { return std::min(window.right, ScreenColumns()); }

std::span<TextCell> WindowRow(int row) {
  if (window.left >= RightBound()) return {};
  return std::span(LiveTextScreen).subspan(CellIndex(window.left, row), RightBound() - window.left);
}

void MoveCursorToNextRow() {
  window.cursor_column = window.left;
  window.cursor_row = std::min(window.cursor_row + 1, ScreenRows());
}

// Scrolls the window when the cursor has left it, or the screen, at the bottom.
void KeepCursorAbove(int last_row) {
  if (window.cursor_row <= last_row) return;
  ScrollMessageWindow();
  window.cursor_row = LastRow();
}

// Draws a line from the cursor on, in as many rows as it needs, and leaves the cursor behind it.
void PrintLine(std::u16string_view line, int right_bound, int last_row) {
  while (true) {
    KeepCursorAbove(last_row);
    size_t fitting = GlyphIndexForWidth(line, right_bound - window.cursor_column);
    if (fitting == 0 && window.cursor_column <= window.left) fitting = 1;
    const std::u16string_view piece = line.substr(0, fitting);
    DrawStringAt(window.cursor_column, window.cursor_row, piece, window.colours);
    window.cursor_column += TextCells(piece);
    line.remove_prefix(piece.size());
    if (line.empty()) return;
    MoveCursorToNextRow();
  }
}

// Moves the messages so far to begin in row `top`. The oldest go when they do not all fit.
void MoveMessagesTo(int top) {
  const int used_end = std::min(window.cursor_row + (window.cursor_column > window.left), ScreenRows());
  const int first_kept = std::max(window.top, used_end - (LastRow() + 1 - top));
  const SavedTextScreen before = SaveTextScreen();
  for (int row = window.top; row < used_end; ++row) std::ranges::fill(WindowRow(row), kBlankCell);
  for (int row = first_kept; row < used_end; ++row) {
    const std::span<TextCell> target = WindowRow(top + row - first_kept);
    std::copy_n(before->begin() + CellIndex(window.left, row), target.size(), target.begin());
  }
  window.cursor_row = top + std::max(window.cursor_row - first_kept, 0);
  window.top = top;
}

}  // namespace

void PrintPostMessage(std::u16string_view text, bool new_line) {
  std::vector<std::u16string_view> lines = SplitLines(text);
  if (lines.empty() || (!new_line && text.find_last_of(u"\r\n") == text.size() - 1)) lines.emplace_back();

  // Without `new_line` a caller may have put the cursor below the window, and its text belongs there.
  const int right_bound = new_line ? RightBound() : ScreenColumns();
  const int last_row = new_line ? LastRow() : ScreenRows() - 1;
  for (size_t index = 0; index < lines.size(); ++index) {
    if (index > 0) MoveCursorToNextRow();
    PrintLine(lines[index], right_bound, last_row);
  }

  if (window.placed) FlushTextRows(window.top, window.cursor_row);
  if (new_line) {
    MoveCursorToNextRow();
  } else {
    window.cursor_column %= ScreenColumns();
    KeepCursorAbove(LastRow());
  }
}

void ScrollMessageWindow() {
  if (window.top > LastRow()) return;
  for (int row = window.top; row < LastRow(); ++row)
    std::ranges::copy(WindowRow(row + 1), WindowRow(row).begin());
  for (TextCell& cell : WindowRow(LastRow())) cell.character = u' ';
}

void SetMessageWindowTop(int row) {
  if (!window.placed) {
    window.bottom = std::min(window.bottom, ScreenRows());
    window.right = RightBound();
    MoveMessagesTo(std::clamp(row, 0, LastRow()));
    window.placed = true;
  }
  const int used_end = window.cursor_row + (window.cursor_column > window.left);
  if (window.top < used_end) FlushTextRows(window.top, used_end - 1);
}

void ReflowTextColumns(size_t new_columns, size_t old_columns) {
  if (new_columns >= old_columns || old_columns > kMaxTextColumns) return;
  const size_t rows = std::min<size_t>(window.cursor_row + 1, kMaxTextRows);
  const auto cells = LiveTextScreen.begin();
  for (size_t row = 1; row < rows; ++row)
    std::copy(cells + row * old_columns, cells + row * old_columns + new_columns, cells + row * new_columns);
  std::fill(cells + rows * new_columns, LiveTextScreen.end(), kBlankCell);
}

}  // namespace foyer
