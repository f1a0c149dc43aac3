// Draws into the live text screen. The caller marks the rows dirty and flushes. Whatever starts outside the
// screen, or has no area, draws nothing.
#pragma once

#include <string_view>

#include "engine/textui/text_screen.h"

namespace foyer {

namespace glyph {

inline constexpr char16_t kHorizontal = u'─';
inline constexpr char16_t kVertical = u'│';
inline constexpr char16_t kTopLeft = u'┌';
inline constexpr char16_t kTopRight = u'┐';
inline constexpr char16_t kBottomLeft = u'└';
inline constexpr char16_t kBottomRight = u'┘';
inline constexpr char16_t kLeftJunction = u'├';
inline constexpr char16_t kRightJunction = u'┤';
inline constexpr char16_t kFullBlock = u'█';
inline constexpr char16_t kLightShade = u'░';
inline constexpr char16_t kArrowUp = u'▲';
inline constexpr char16_t kArrowDown = u'▼';
inline constexpr char16_t kArrowLeft = u'◄';
inline constexpr char16_t kArrowRight = u'►';

}  // namespace glyph

struct TextRect {
  int column = 0;
  int row = 0;
  int width = 0;
  int height = 0;

  constexpr int last_column() const { return column + width - 1; }
  constexpr int last_row() const { return row + height - 1; }
  constexpr bool Contains(int at_column, int at_row) const {
    return at_column >= column && at_column <= last_column() && at_row >= row && at_row <= last_row();
  }
};

enum class TextAlignment : uint8_t { kCentre = 0, kLeft = 1, kRight = 2 };

// Colour sequences in the text take effect. A text longer than the rest of the row runs on into the next.
void DrawStringAt(int column, int row, std::u16string_view text, TextAttribute colours = attribute::kKeep);

// Between the columns `start` and `end`, which is not included. Only a centred text is cut to fit.
void DrawStringAligned(int start, int end, int row, TextAlignment alignment, std::u16string_view text,
                       TextAttribute colours = attribute::kKeep);

// Wraps the text to the area's width and draws the lines that fit its height.
void DrawTextLines(const TextRect& area, std::u16string_view text, TextAttribute colours = attribute::kKeep);

// `count` times the same narrow character.
void DrawRepeated(int column, int row, int count, char16_t character,
                  TextAttribute colours = attribute::kKeep);

// One character in white on black.
void PutHighlightCell(char16_t character, int column, int row);

// Blanks the area and sets its colours, which may be black on black. Spares the last row and column of the
// screen.
void FillTextRectangle(const TextRect& area, TextAttribute colours);

// Lines take the colours that their cells have.
void DrawBoxFrame(const TextRect& area);
void DrawFrameSeparator(int column, int row, int width);

// How far a window's shadow reaches to the right and down.
inline constexpr int kShadowColumns = 2;
inline constexpr int kShadowRows = 1;

struct WindowStyle {
  bool framed = true;
  bool shadowed = true;
};
void DrawWindow(const TextRect& area, TextAttribute colours, WindowStyle style = {});

}  // namespace foyer
