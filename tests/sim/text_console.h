// The text console, as a grid of cells that a test can read. It draws what the HII font has glyphs for, as
// the platform's does: a character without a glyph leaves its cell blank.
#pragma once

#include <string>
#include <vector>

#include "platform/support/result.h"
#include "platform/uefi/text_output.h"

namespace foyer::sim {

class TextConsole : public uefi::SimpleTextOutputProtocol {
 public:
  // The values are the mode numbers. There is no mode 1.
  enum class Mode : int32_t { k80x25 = 0, k100x31 = 2 };

  explicit TextConsole(Mode initial);
  // Also makes it the system table's console.
  void Install();

  size_t columns() const { return text_.front().size(); }
  size_t rows() const { return text_.size(); }
  // Without trailing blanks.
  std::u16string Row(size_t row) const;
  uint8_t AttributeAt(size_t column, size_t row) const { return attributes_.at(row).at(column); }
  bool Shows(std::u16string_view text) const;
  std::string Dump() const;

 private:
  Status OnReset(bool);
  Status OnOutputString(const char16_t* text);
  Status OnTestString(const char16_t*) { return Status::kSuccess; }
  Status OnQueryMode(size_t number, size_t* mode_columns, size_t* mode_rows);
  Status OnSetMode(size_t number);
  Status OnSetAttribute(size_t attribute);
  Status OnClearScreen();
  Status OnSetCursorPosition(size_t column, size_t row);
  Status OnEnableCursor(bool visible);
  void NextRow();
  static std::u16string LayOut(std::u16string_view characters);

  // The right half of a wide glyph, in the cell after the glyph's own.
  static constexpr char16_t kRightHalf = 0xFFFF;

  uefi::SimpleTextOutputMode mode_{.max_mode = 3};
  std::vector<std::u16string> text_;
  std::vector<std::vector<uint8_t>> attributes_;
};

}  // namespace foyer::sim
