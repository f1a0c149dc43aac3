// Measures text, breaks it into lines and draws it, with colour sequences and a caret.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/graphics/canvas.h"

namespace foyer {

int MeasureTextWidth(std::u16string_view text, const Font& font);

// The character rule: the units up to and including the character at which the text reaches `width`.
size_t CountCharsToWidth(std::u16string_view text, const Font& font, int width);

// The word rule: the units of the first line, with the white space or the newline that ends it. Chinese and
// Japanese text also breaks between characters, though not before closing punctuation or after opening.
// A line takes at least one character.
size_t BreakLine(std::u16string_view text, const Font& font, int width);

enum class HorizontalAlignment : uint8_t { kLeft, kCentre, kRight };
enum class VerticalAlignment : uint8_t { kTop, kCentre, kBottom };

// How a text ends that is wider than its line. A fitted text is one line, whatever the format says, and its
// line breaks, tabs and other control characters are drawn as blanks: it is for names and paths that come
// from outside, in rows that keep their height.
enum class TextFit : uint8_t {
  kWrap,      // As the format says. A single line ends where its last word or character fits.
  kEllipsis,  // The end gives way to an ellipsis.
  kPath,      // "Caption fs0:\a\b\c\": the folders after the volume give way to an ellipsis, so that the
              // caption, the volume and the folders nearest the end stay.
};

// The text stays up to `head_end` and from `tail_start` on, and an ellipsis stands between when they differ.
struct FittedLine {
  size_t head_end = 0;
  size_t tail_start = 0;

  bool cut() const { return head_end != tail_start; }
};

// Where `text` is cut to be at most `width` pixels wide as one line. Characters stay whole.
FittedLine FitLine(std::u16string_view text, const Font& font, int width, TextFit fit);
// U+2026, or three full stops in a font that lacks it.
std::u16string_view EllipsisFor(const Font& font);
// `text` as one line of at most `width` pixels, as FitLine cuts it.
std::u16string FitText(std::u16string_view text, const Font& font, int width, TextFit fit);

struct TextFormat {
  bool multi_line = true;
  bool word_wrap = true;  // The word rule, else the character rule.
  TextFit fit = TextFit::kWrap;
  VerticalAlignment vertical_alignment = VerticalAlignment::kCentre;
  float line_spacing_factor = 1.0f;
  float line_spacing_extra = 4.0f;
};

// A line as it was last drawn. Indexes are into the display text.
struct TextLine {
  size_t start = 0;
  size_t end = 0;  // Without the newline or the space at which the line broke.
  int baseline = 0;
};

enum class CaretMove : uint8_t { kUp, kDown };

class TextLayout {
 public:
  // `text` may hold colour sequences: ESC [ 1 ; 33 ; 40 m draws what follows in colour 33.
  void SetText(std::u16string_view text);
  // The text without those sequences.
  const std::u16string& display_text() const { return display_text_; }
  // What the last Draw showed of it: less than all when it was fitted to a line that was too short.
  const std::u16string& shown_text() const { return fitted_ ? *fitted_ : display_text_; }

  // No lines when `width` is 0 or less; an empty text has one.
  int LineCount(const Font& font, const TextFormat& format, int width) const;
  float Height(const Font& font, const TextFormat& format, int width) const;
  static float LineHeight(const Font& font, const TextFormat& format);

  // All lines start at the left edge of `rect`. The caret is drawn under the word rule only.
  void Draw(Canvas& canvas, const Rect& rect, const Font& font, const TextFormat& format, Paint paint,
            std::optional<size_t> caret);

  // The lines of the last Draw under the word rule. A text that ends in a newline has an empty last one.
  const std::vector<TextLine>& lines() const { return lines_; }

  // Where a caret that was `x` pixels into its line goes when it moves up or down to `line`.
  size_t IndexAtX(const Font& font, CaretMove move, size_t line, int x) const;
  // The character boundary of `line` nearest to `x`; of two equally near, the later.
  size_t NearestIndexAtX(const Font& font, size_t line, int x) const;

 private:
  struct ColourChange {
    size_t index;
    Colour colour;
  };
  struct Boundary {
    size_t index = 0;
    int x = 0;
    size_t previous_index = 0;
    int previous_x = 0;
  };

  float VerticalOffset(const Rect& rect, const Font& font, const TextFormat& format) const;
  void DrawFitted(Canvas& canvas, const Rect& rect, const Font& font, const TextFormat& format, Paint paint);
  // Gives the x at which the run ended.
  double DrawRuns(Canvas& canvas, std::u16string_view text, size_t start, size_t end, PointF origin,
                  const Font& font, Paint& paint) const;
  void TakeColourAt(size_t index, Paint& paint) const;
  void DrawCaret(Canvas& canvas, size_t caret, int left, const Font& font, float line_height,
                 const Paint& paint) const;
  Boundary FirstBoundaryFrom(const Font& font, size_t line, int x) const;

  std::u16string display_text_;
  std::vector<ColourChange> colour_changes_;
  std::vector<TextLine> lines_;
  std::optional<std::u16string> fitted_;  // Only while it differs from the display text.
};

// The caret stands on the baseline.
void DrawCaretAt(Canvas& canvas, PointF foot, const Paint& paint);

}  // namespace foyer
