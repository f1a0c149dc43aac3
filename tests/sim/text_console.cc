#include "tests/sim/text_console.h"

#include <algorithm>

#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "tests/sim/hii_font.h"

namespace foyer::sim {

TextConsole::TextConsole(Mode initial) {
  Reset = Thunk<&TextConsole::OnReset>::Call;
  OutputString = Thunk<&TextConsole::OnOutputString>::Call;
  TestString = Thunk<&TextConsole::OnTestString>::Call;
  QueryMode = Thunk<&TextConsole::OnQueryMode>::Call;
  SetMode = Thunk<&TextConsole::OnSetMode>::Call;
  SetAttribute = Thunk<&TextConsole::OnSetAttribute>::Call;
  ClearScreen = Thunk<&TextConsole::OnClearScreen>::Call;
  SetCursorPosition = Thunk<&TextConsole::OnSetCursorPosition>::Call;
  EnableCursor = Thunk<&TextConsole::OnEnableCursor>::Call;
  mode = &mode_;
  mode_.mode = std::to_underlying(initial);
  IgnoreStatus(OnReset(false));
}

void TextConsole::Install() {
  System().con_out = this;
  IgnoreStatus(InstallProtocol<SimpleTextOutputProtocol>(System().console_out_handle, this));
}

std::u16string TextConsole::Row(size_t row) const {
  std::u16string shown = text_.at(row).substr(0, text_[row].find_last_not_of(u' ') + 1);
  std::erase(shown, kRightHalf);
  return shown;
}

bool TextConsole::Shows(std::u16string_view text) const {
  return std::ranges::any_of(text_, [&](std::u16string row) {
    std::erase(row, kRightHalf);
    return row.contains(text);
  });
}

std::string TextConsole::Dump() const {
  std::string dump;
  for (size_t row = 0; row < rows(); ++row) dump += ToUtf8(Row(row)) + "\n";
  return dump;
}

Status TextConsole::OnReset(bool) {
  constexpr uint8_t kLightGreyOnBlack = 0x07;
  mode_.attribute = kLightGreyOnBlack;
  return OnClearScreen();
}

void TextConsole::NextRow() {
  if (size_t(++mode_.cursor_row) < rows()) return;
  --mode_.cursor_row;
  std::ranges::rotate(text_, text_.begin() + 1);
  std::ranges::rotate(attributes_, attributes_.begin() + 1);
  std::ranges::fill(text_.back(), u' ');
}

// As the platform's console does, each character of a call gets a cell, the glyphs are laid out one after the
// other, a wide one over two cells, and what lies past the call's cells is not drawn.
std::u16string TextConsole::LayOut(std::u16string_view characters) {
  std::u16string cells(characters.size(), u' ');
  for (size_t cell = 0; const char16_t character : characters) {
    const size_t width = GlyphCells(character).value_or(1);
    if (cell + width > cells.size()) break;
    if (GlyphCells(character)) cells[cell] = character;
    if (width == 2) cells[cell + 1] = kRightHalf;
    cell += width;
  }
  return cells;
}

Status TextConsole::OnOutputString(const char16_t* text) {
  std::u16string_view rest(text);
  while (!rest.empty()) {
    const size_t end = std::min(rest.find_first_of(u"\r\n"), rest.size());
    for (const char16_t character : LayOut(rest.substr(0, end))) {
      text_[mode_.cursor_row][mode_.cursor_column] = character;
      attributes_[mode_.cursor_row][mode_.cursor_column] = mode_.attribute;
      if (size_t(++mode_.cursor_column) == columns()) IgnoreStatus(OnOutputString(u"\r\n"));
    }
    rest.remove_prefix(end);
    if (rest.empty()) break;
    if (rest.front() == u'\r') mode_.cursor_column = 0;
    if (rest.front() == u'\n') NextRow();
    rest.remove_prefix(1);
  }
  return Status::kSuccess;
}

Status TextConsole::OnQueryMode(size_t number, size_t* mode_columns, size_t* mode_rows) {
  const bool large = Mode(number) == Mode::k100x31;
  if (!large && Mode(number) != Mode::k80x25) return Status::kUnsupported;
  *mode_columns = large ? 100 : 80;
  *mode_rows = large ? 31 : 25;
  return Status::kSuccess;
}

Status TextConsole::OnSetMode(size_t number) {
  size_t mode_columns, mode_rows;
  TRY(OnQueryMode(number, &mode_columns, &mode_rows));
  mode_.mode = number;
  mode_.cursor_column = mode_.cursor_row = 0;
  text_.assign(mode_rows, std::u16string(mode_columns, u' '));
  attributes_.assign(mode_rows, std::vector<uint8_t>(mode_columns, mode_.attribute));
  return Status::kSuccess;
}

Status TextConsole::OnSetAttribute(size_t attribute) {
  mode_.attribute = attribute;
  return Status::kSuccess;
}

Status TextConsole::OnClearScreen() { return OnSetMode(mode_.mode); }

Status TextConsole::OnSetCursorPosition(size_t column, size_t row) {
  if (column >= columns() || row >= rows()) return Status::kUnsupported;
  mode_.cursor_column = column;
  mode_.cursor_row = row;
  return Status::kSuccess;
}

Status TextConsole::OnEnableCursor(bool visible) {
  mode_.cursor_visible = visible;
  return Status::kSuccess;
}

}  // namespace foyer::sim
