#include "engine/textui/text_drawing.h"

#include <span>

#include "engine/textui/colour_escapes.h"
#include "engine/textui/text_layout.h"

namespace foyer {
namespace {

constexpr int kSmallestFrame = 2;

bool IsOnScreen(int column, int row) {
  return TextRect{0, 0, ScreenColumns(), ScreenRows()}.Contains(column, row);
}

// A horizontal line of a frame, without the part that would run on into the next row.
void DrawFrameLine(int column, int row, int width, char16_t left, char16_t right) {
  if (width < kSmallestFrame || !IsOnScreen(column, row)) return;
  DrawRepeated(column, row, 1, left);
  DrawRepeated(column + 1, row, width - 2, glyph::kHorizontal);
  DrawRepeated(column + width - 1, row, 1, right);
}

}  // namespace

void DrawStringAt(int column, int row, std::u16string_view text, TextAttribute colours) {
  if (!IsOnScreen(column, row)) return;
  auto cells = std::span(LiveTextScreen).subspan(CellIndex(column, row));
  while (!text.empty()) {
    const TextUnit unit = FirstTextUnit(text);
    if (unit.cells > std::ssize(cells)) return;
    if (const auto escape = ParseAnsiEscape(text)) colours = escape->ApplyTo(colours);
    if (unit.cells > 0) cells.front().character = text.front();
    if (colours != attribute::kKeep) {
      for (TextCell& cell : cells.first(unit.cells)) cell.attribute = colours;
    }
    cells = cells.subspan(unit.cells);
    text.remove_prefix(unit.length);
  }
}

void DrawStringAligned(int start, int end, int row, TextAlignment alignment, std::u16string_view text,
                       TextAttribute colours) {
  if (end <= start) return;
  if (alignment == TextAlignment::kCentre) text = CutToWidth(text, end - start);
  const int spare = std::max(end - start - TextCells(text), 0);
  if (alignment == TextAlignment::kCentre) start += spare / 2;
  if (alignment == TextAlignment::kRight) start += spare;
  DrawStringAt(start, row, text, colours);
}

void DrawTextLines(const TextRect& area, std::u16string_view text, TextAttribute colours) {
  int row = area.row;
  for (const std::u16string& line : WrapTextToWidth(text, area.width)) {
    if (row > area.last_row()) break;
    DrawStringAt(area.column, row++, line, colours);
  }
}

void DrawRepeated(int column, int row, int count, char16_t character, TextAttribute colours) {
  count = std::min(count, ScreenColumns() - column);
  if (count > 0) DrawStringAt(column, row, std::u16string(count, character), colours);
}

void PutHighlightCell(char16_t character, int column, int row) {
  DrawRepeated(column, row, 1, character, attribute::kWhite);
}

void FillTextRectangle(const TextRect& area, TextAttribute colours) {
  const int width = std::min(area.width, ScreenColumns() - 1 - area.column);
  const int end_row = std::min(area.row + area.height, ScreenRows() - 1);
  if (area.column < 0 || width <= 0) return;
  for (int row = std::max(area.row, 0); row < end_row; ++row) {
    const int first = CellIndex(area.column, row);
    // A wide glyph cannot lose just its right half.
    if (area.column > 0 && IsWideGlyph(LiveTextScreen[first - 1].character))
      LiveTextScreen[first - 1].character = u' ';
    std::ranges::fill(std::span(LiveTextScreen).subspan(first, width), TextCell{u' ', colours});
  }
}

void DrawBoxFrame(const TextRect& area) {
  if (area.height <= 0 || area.width < kSmallestFrame) return;
  DrawFrameLine(area.column, area.row, area.width, glyph::kTopLeft, glyph::kTopRight);
  for (int row = area.row + 1; row < area.last_row(); ++row) {
    DrawRepeated(area.column, row, 1, glyph::kVertical);
    DrawRepeated(area.last_column(), row, 1, glyph::kVertical);
  }
  DrawFrameLine(area.column, area.last_row(), area.width, glyph::kBottomLeft, glyph::kBottomRight);
}

void DrawFrameSeparator(int column, int row, int width) {
  DrawFrameLine(column, row, width, glyph::kLeftJunction, glyph::kRightJunction);
}

void DrawWindow(const TextRect& area, TextAttribute colours, WindowStyle style) {
  if (style.shadowed)
    FillTextRectangle({area.column + kShadowColumns, area.row + kShadowRows, area.width, area.height},
                      attribute::kBlack);
  FillTextRectangle(area, colours);
  if (style.framed) DrawBoxFrame(area);
}

}  // namespace foyer
