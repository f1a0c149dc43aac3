// Measures, cuts and wraps texts in cells of the text screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace foyer {

bool IsWideGlyph(char16_t character);

// What a text is made of: a character, a colour sequence or a glyph-width marker. The last two take no cell.
struct TextUnit {
  size_t length;
  int cells;
};
// `text` must not be empty.
TextUnit FirstTextUnit(std::u16string_view text);

// The cells that drawing the text covers. Unlike StringDisplayWidth, it leaves colour sequences out.
int TextCells(std::u16string_view text);
int WidestLineCells(std::u16string_view text);

// The index of the first character that does not fit into `cells`; the length when all do.
size_t GlyphIndexForWidth(std::u16string_view text, int cells);

inline std::u16string_view CutToWidth(std::u16string_view text, int cells) {
  return text.substr(0, GlyphIndexForWidth(text, cells));
}

// A text wider than `cells` is cut so that it fits with "..." after it.
std::u16string Ellipsize(std::u16string_view text, int cells);

// CR, LF and CR LF each end a line. An empty text has no lines, and none follows the last line end.
std::vector<std::u16string_view> SplitLines(std::u16string_view text);

// Breaks at blanks, or inside a word that is too long. A line repeats the colour sequence in force before it.
std::vector<std::u16string> WrapTextToWidth(std::u16string_view text, int width);

}  // namespace foyer
