#include "toolkit/text/text_layout.h"

#include <algorithm>

#include "engine/textui/colour_escapes.h"
#include "platform/support/text.h"
#include "toolkit/text/line_breaks.h"
#include "toolkit/widgets/theme.h"

namespace foyer {
namespace {

constexpr int kFirstColourCode = 30;
// Only a sequence with three numbers chooses a colour, by its second.
std::optional<Colour> ColourOfSequence(std::u16string_view parameters) {
  constexpr size_t kMaxParametersLength = 8;
  if (parameters.size() > kMaxParametersLength || std::ranges::count(parameters, u';') < 2)
    return std::nullopt;
  int code = 0;
  for (size_t at = parameters.find(u';') + 1; IsDigit(parameters[at]); ++at)
    code = code * 10 + (parameters[at] - u'0');
  const size_t index = code - kFirstColourCode;
  return theme::kSequenceColours[index < theme::kSequenceColours.size() ? index : 0];
}

bool IsWhiteSpace(char32_t character) { return character >= 1 && character <= U' '; }

size_t LineLength(std::u16string_view text, const Font& font, bool word_wrap, int width) {
  return word_wrap ? BreakLine(text, font, width) : CountCharsToWidth(text, font, width);
}

// The longest start of `text` that is at most `width` wide, without the blanks that would end it.
size_t HeadWithin(std::u16string_view text, const Font& font, int width) {
  std::u16string_view rest = text;
  size_t end = 0;
  while (!rest.empty()) {
    width -= font.Advance(TakeCharacter(rest));
    if (width < 0) break;
    end = text.size() - rest.size();
  }
  while (end > 0 && IsWhiteSpace(text[end - 1])) --end;
  return end;
}

// Where the shortest end of `text` begins that is at most `width` wide.
size_t TailWithin(std::u16string_view text, const Font& font, int width) {
  int beyond = MeasureTextWidth(text, font) - width;
  std::u16string_view rest = text;
  while (beyond > 0 && !rest.empty()) beyond -= font.Advance(TakeCharacter(rest));
  return text.size() - rest.size();
}

FittedLine FitPath(std::u16string_view text, const Font& font, int width) {
  constexpr char16_t kSeparator = u'\\';
  const size_t root = text.find(kSeparator);
  if (root == text.npos) return FitLine(text, font, width, TextFit::kEllipsis);
  const size_t root_end = root + 1;
  const int room =
      width - MeasureTextWidth(EllipsisFor(font), font) - MeasureTextWidth(text.substr(0, root_end), font);
  if (room <= 0) return FitLine(text, font, width, TextFit::kEllipsis);

  const std::u16string_view folders = text.substr(root_end);
  size_t tail = root_end + TailWithin(folders, font, room);
  // Whole folders, when the one that holds the end is not all that is left.
  const size_t folder_start = text.find(kSeparator, tail);
  if (folder_start < text.size() - 1) tail = folder_start;
  return {.head_end = root_end, .tail_start = tail};
}

}  // namespace

FittedLine FitLine(std::u16string_view text, const Font& font, int width, TextFit fit) {
  if (fit == TextFit::kWrap || MeasureTextWidth(text, font) <= width) return {text.size(), text.size()};
  if (fit == TextFit::kPath) return FitPath(text, font, width);
  const int room = width - MeasureTextWidth(EllipsisFor(font), font);
  return {.head_end = HeadWithin(text, font, room), .tail_start = text.size()};
}

std::u16string_view EllipsisFor(const Font& font) { return font.HasGlyph(U'\u2026') ? u"\u2026" : u"..."; }

std::u16string FitText(std::u16string_view text, const Font& font, int width, TextFit fit) {
  const FittedLine line = FitLine(text, font, width, fit);
  if (!line.cut()) return std::u16string(text);
  return std::u16string(text.substr(0, line.head_end))
      .append(EllipsisFor(font))
      .append(text.substr(line.tail_start));
}

int MeasureTextWidth(std::u16string_view text, const Font& font) {
  int width = 0;
  while (!text.empty()) width += font.Advance(TakeCharacter(text));
  return width;
}

size_t CountCharsToWidth(std::u16string_view text, const Font& font, int width) {
  std::u16string_view rest = text;
  while (!rest.empty()) {
    width -= font.Advance(TakeCharacter(rest));
    if (width <= 0) break;
  }
  return text.size() - rest.size();
}

size_t BreakLine(std::u16string_view text, const Font& font, int width) {
  std::u16string_view rest = text;
  const auto taken = [&] { return text.size() - rest.size(); };
  size_t word_start = 0;
  char32_t previous = U' ';
  while (!rest.empty()) {
    const size_t before = taken();
    const char32_t character = TakeCharacter(rest);
    if (character == U'\n' || character == 0) break;
    const bool space = IsWhiteSpace(character);
    // A word begins after white space, and at every place where Chinese or Japanese text may break.
    if (!space && (IsWhiteSpace(previous) || MayBreakBetween(previous, character))) word_start = before;
    previous = character;

    // Once white space has passed the edge, the rest of it does too, and the next word begins a new line.
    width -= font.Advance(character);
    if (width < 0 && !space) return word_start > 0 ? word_start : before > 0 ? before : taken();
  }
  return taken();
}

void TextLayout::SetText(std::u16string_view text) {
  display_text_.clear();
  colour_changes_.clear();
  fitted_.reset();
  while (!text.empty()) {
    const size_t lead = EscapeLeadLength(text);
    if (lead == 0) {
      display_text_ += text.front();
      text.remove_prefix(1);
      continue;
    }
    const size_t end = text.find(u'm', lead);
    if (end == text.npos) break;
    if (const auto colour = ColourOfSequence(text.substr(lead, end - lead)))
      colour_changes_.push_back({display_text_.size(), *colour});
    text.remove_prefix(end + 1);
  }
}

int TextLayout::LineCount(const Font& font, const TextFormat& format, int width) const {
  if (width <= 0) return 0;
  if (format.fit != TextFit::kWrap) return 1;
  int count = 0;
  std::u16string_view rest = display_text_;
  do {
    rest.remove_prefix(LineLength(rest, font, format.word_wrap || !format.multi_line, width));
    ++count;
  } while (!rest.empty());
  return count;
}

float TextLayout::Height(const Font& font, const TextFormat& format, int width) const {
  return LineCount(font, format, width) * LineHeight(font, format);
}

float TextLayout::LineHeight(const Font& font, const TextFormat& format) {
  return font.size() * format.line_spacing_factor + format.line_spacing_extra;
}

float TextLayout::VerticalOffset(const Rect& rect, const Font& font, const TextFormat& format) const {
  if (format.vertical_alignment == VerticalAlignment::kTop) return 0;
  const bool whole_block = format.multi_line && format.word_wrap && format.fit == TextFit::kWrap;
  const float spare =
      rect.height() - (whole_block ? Height(font, format, rect.width()) : LineHeight(font, format));
  return format.vertical_alignment == VerticalAlignment::kCentre ? spare / 2 : spare;
}

void TextLayout::Draw(Canvas& canvas, const Rect& rect, const Font& font, const TextFormat& format,
                      Paint paint, std::optional<size_t> caret) {
  const std::u16string_view text = display_text_;
  lines_.clear();
  fitted_.reset();
  if (rect.width() <= 0 || text.empty()) return;
  if (format.fit != TextFit::kWrap) return DrawFitted(canvas, rect, font, format, paint);

  const FontMetrics metrics = font.metrics();
  const float line_height = LineHeight(font, format);
  float baseline = rect.top + VerticalOffset(rect, font, format) - metrics.ascent;
  size_t start = 0;
  do {
    const size_t end = start + LineLength(text.substr(start), font, format.word_wrap, rect.width());
    DrawRuns(canvas, text, start, end, {double(rect.left), baseline}, font, paint);
    if (format.word_wrap) {
      const bool broken = text[end - 1] == u'\n' || (text[end - 1] == u' ' && end < text.size());
      lines_.push_back({.start = start, .end = end - broken, .baseline = int(baseline)});
      if (caret && *caret <= end)
        DrawCaret(canvas, *std::exchange(caret, {}), rect.left, font, line_height, paint);
    }
    start = end;
    baseline += line_height;
  } while (format.multi_line && start < text.size() && baseline + metrics.ascent < rect.height());

  if (format.word_wrap && text.ends_with(u'\n'))
    lines_.push_back({.start = text.size(), .end = text.size(), .baseline = int(baseline)});
}

// The ellipsis takes the colour of what it stands for the start of.
void TextLayout::DrawFitted(Canvas& canvas, const Rect& rect, const Font& font, const TextFormat& format,
                            Paint paint) {
  std::u16string line = display_text_;
  std::ranges::replace_if(line, [](char16_t unit) { return unit < u' '; }, u' ');
  const FittedLine fitted = FitLine(line, font, rect.width(), format.fit);
  if (fitted.cut()) fitted_ = FitText(line, font, rect.width(), format.fit);

  const float baseline = rect.top + VerticalOffset(rect, font, format) - font.metrics().ascent;
  PointF origin{double(rect.left), baseline};
  origin.x = DrawRuns(canvas, line, 0, fitted.head_end, origin, font, paint);
  if (!fitted.cut()) return;
  TakeColourAt(fitted.head_end, paint);
  origin.x += canvas.DrawText(EllipsisFor(font), origin, font, paint);
  TakeColourAt(fitted.tail_start, paint);
  DrawRuns(canvas, line, fitted.tail_start, line.size(), origin, font, paint);
}

// One run of glyphs for each colour. The last colour stays in `paint`.
double TextLayout::DrawRuns(Canvas& canvas, std::u16string_view text, size_t start, size_t end, PointF origin,
                            const Font& font, Paint& paint) const {
  auto change = std::ranges::lower_bound(colour_changes_, start, {}, &ColourChange::index);
  for (; change != colour_changes_.end() && change->index < end; ++change) {
    origin.x += canvas.DrawText(text.substr(start, change->index - start), origin, font, paint);
    paint.colour = change->colour;
    start = change->index;
  }
  return origin.x + canvas.DrawText(text.substr(start, end - start), origin, font, paint);
}

// The colour of the last change at or before `index`, which is at least as late as the paint's.
void TextLayout::TakeColourAt(size_t index, Paint& paint) const {
  const auto after = std::ranges::upper_bound(colour_changes_, index, {}, &ColourChange::index);
  if (after != colour_changes_.begin()) paint.colour = std::prev(after)->colour;
}

// For a caret in the line that was drawn last, or just behind the character that broke it.
void TextLayout::DrawCaret(Canvas& canvas, size_t caret, int left, const Font& font, float line_height,
                           const Paint& paint) const {
  const TextLine& line = lines_.back();
  if (caret > line.end) return DrawCaretAt(canvas, {double(left), line.baseline + line_height}, paint);
  const auto before = std::u16string_view(display_text_).substr(line.start, caret - line.start);
  DrawCaretAt(canvas, Point{left + MeasureTextWidth(before, font), line.baseline}, paint);
}

TextLayout::Boundary TextLayout::FirstBoundaryFrom(const Font& font, size_t line, int x) const {
  if (lines_.empty()) return {};
  // The text may have become shorter since it was drawn.
  const TextLine& drawn = lines_[std::min(line, lines_.size() - 1)];
  const size_t end = std::min(drawn.end, display_text_.size());
  const size_t start = std::min(drawn.start, end);

  Boundary boundary{.index = start, .previous_index = start};
  std::u16string_view rest = std::u16string_view(display_text_).substr(start, end - start);
  while (boundary.x < x && !rest.empty()) {
    boundary.previous_index = boundary.index;
    boundary.previous_x = boundary.x;
    boundary.x += font.Advance(TakeCharacter(rest));
    boundary.index = end - rest.size();
  }
  return boundary;
}

size_t TextLayout::IndexAtX(const Font& font, CaretMove move, size_t line, int x) const {
  const Boundary boundary = FirstBoundaryFrom(font, line, x);
  const bool at_line_end = boundary.index == display_text_.size() || display_text_[boundary.index] == u'\n';
  return boundary.x == x || move == CaretMove::kUp || at_line_end ? boundary.index : boundary.previous_index;
}

size_t TextLayout::NearestIndexAtX(const Font& font, size_t line, int x) const {
  const Boundary boundary = FirstBoundaryFrom(font, line, x);
  return boundary.x - x > x - boundary.previous_x ? boundary.previous_index : boundary.index;
}

void DrawCaretAt(Canvas& canvas, PointF foot, const Paint& paint) {
  constexpr int kCaretHeight = 16;
  canvas.DrawRect({foot.x, foot.y - kCaretHeight, foot.x + 1, foot.y}, paint);
}

}  // namespace foyer
