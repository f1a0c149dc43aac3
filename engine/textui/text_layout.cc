#include "engine/textui/text_layout.h"

#include <algorithm>

#include "engine/forms/hii_font.h"
#include "engine/textui/colour_escapes.h"

namespace foyer {
namespace {

constexpr char16_t kNarrowGlyphMarker = 0xFFF0;
constexpr char16_t kWideGlyphMarker = 0xFFF1;
constexpr std::u16string_view kEllipsis = u"...";

// Removes from `line` as much as fits into `width`, but always at least one character.
std::u16string_view TakeWrappedLine(std::u16string_view& line, int width) {
  size_t end = GlyphIndexForWidth(line, width);
  if (TextCells(line.substr(0, end)) == 0 && end < line.size()) ++end;
  size_t next = end;
  if (end < line.size()) {
    const size_t blank = line.substr(0, end).rfind(u' ');
    if (blank != line.npos && blank > 0) {
      end = blank;
      next = blank + 1;
    }
  }
  const std::u16string_view taken = line.substr(0, end);
  line.remove_prefix(next);
  return taken;
}

}  // namespace

bool IsWideGlyph(char16_t character) { return StringDisplayWidth({&character, 1}) == 2; }

TextUnit FirstTextUnit(std::u16string_view text) {
  if (const auto escape = ParseAnsiEscape(text)) return {.length = escape->length, .cells = 0};
  if (text.front() == kNarrowGlyphMarker || text.front() == kWideGlyphMarker)
    return {.length = 1, .cells = 0};
  return {.length = 1, .cells = IsWideGlyph(text.front()) ? 2 : 1};
}

int TextCells(std::u16string_view text) {
  int cells = 0;
  while (!text.empty()) {
    const TextUnit unit = FirstTextUnit(text);
    cells += unit.cells;
    text.remove_prefix(unit.length);
  }
  return cells;
}

int WidestLineCells(std::u16string_view text) {
  int widest = 0;
  for (const std::u16string_view line : SplitLines(text)) widest = std::max(widest, TextCells(line));
  return widest;
}

size_t GlyphIndexForWidth(std::u16string_view text, int cells) {
  size_t index = 0;
  while (index < text.size()) {
    const TextUnit unit = FirstTextUnit(text.substr(index));
    cells -= unit.cells;
    if (cells < 0 && unit.cells > 0) break;
    index += unit.length;
  }
  return index;
}

std::u16string Ellipsize(std::u16string_view text, int cells) {
  if (TextCells(text) <= cells) return std::u16string(text);
  return std::u16string(CutToWidth(text, cells - std::ssize(kEllipsis))).append(CutToWidth(kEllipsis, cells));
}

std::vector<std::u16string_view> SplitLines(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  while (!text.empty()) {
    lines.push_back(text.substr(0, text.find_first_of(u"\r\n")));
    text.remove_prefix(lines.back().size());
    if (text.starts_with(u'\r')) text.remove_prefix(1);
    if (text.starts_with(u'\n')) text.remove_prefix(1);
  }
  return lines;
}

std::vector<std::u16string> WrapTextToWidth(std::u16string_view text, int width) {
  std::vector<std::u16string> lines;
  std::u16string_view colours;
  for (std::u16string_view rest : SplitLines(text)) {
    do {
      const std::u16string_view line = TakeWrappedLine(rest, width);
      lines.emplace_back(ParseAnsiEscape(line) ? u"" : colours).append(line);
      if (const std::u16string_view last = LastAnsiEscape(line); !last.empty()) colours = last;
    } while (!rest.empty());
  }
  return lines;
}

}  // namespace foyer
