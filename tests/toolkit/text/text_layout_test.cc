/*
 * Tests line breaking, fitting into one line, colour sequences and caret positions of the text
 * layout. Expected widths are measured with the same font that is tested, so few pixel numbers are
 * fixed. Most tests draw into a bitmap first, because drawing records the lines that the caret
 * lookups and line checks then read. Colours and the caret are checked by looking for exact
 * pixels.
 */
#include "toolkit/text/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/support/text.h"
#include "tests/sim/firmware.h"
#include "tests/sim/toolkit_screen.h"
#include "toolkit/text/font_table.h"
#include "toolkit/widgets/theme.h"

namespace foyer {
namespace {

class TextLayoutTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { sim::StartFirmware(); }

  int Width(std::u16string_view text) const { return MeasureTextWidth(text, font_); }

  // Lays the text out from the top of a new bitmap and draws it in white. The layout keeps its
  // lines and shown text afterwards, for the test to read.
  Bitmap Draw(std::u16string_view text, Size size = {300, 100}, std::optional<size_t> caret = {}) {
    Bitmap bitmap(size);
    Canvas canvas(bitmap);
    layout_.SetText(text);
    layout_.Draw(canvas, bitmap.bounds(), font_, format_, {.colour = kWhite}, caret);
    return bitmap;
  }

  // Finds exact matches only. The blended edge of a glyph doesn't count, so thin strokes may have
  // no pixel of the full colour.
  static bool Has(const Bitmap& bitmap, Colour colour) {
    for (int i = 0; i < std::ssize(bitmap.pixels()); ++i) {
      if (bitmap.ColourAt({i % bitmap.width(), i / bitmap.width()}) == colour) return true;
    }
    return false;
  }

  Font font_ = GetFontTable().Find({}, 18);
  TextFormat format_{.vertical_alignment = VerticalAlignment::kTop};
  TextLayout layout_;
};

TEST_F(TextLayoutTest, BreaksLines) {
  // BreakLine counts what the first line takes, including the spaces or the newline at its end:
  // "one " is 4, and "one" with three spaces is 6. CountCharsToWidth counts up to the character
  // that reaches the width, so one pixel more than "unb" gives 4. Both take at least one character
  // of a text that isn't empty, however narrow the width, and keep the two halves of a surrogate
  // pair together.
  const struct {
    std::u16string_view text;
    int width;
    size_t by_words;
    size_t by_characters;
  } cases[] = {
      {u"one two three", Width(u"one t"), 4, 5},
      {u"one   two", Width(u"one"), 6, 3},
      {u"unbreakable", Width(u"unb") + 1, 3, 4},
      {u"wide", 1, 1, 1},
      {u"ab\ncd", 999, 3, 5},
      {u"\U0001F600\U0001F600", 1, 2, 2},
      {u"\xD800z", 1, 1, 1},
      {u"", 10, 0, 0},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    EXPECT_EQ(BreakLine(row.text, font_, row.width), row.by_words);
    EXPECT_EQ(CountCharsToWidth(row.text, font_, row.width), row.by_characters);
  }
}

// With the product's fonts, which have the Chinese, Japanese and Korean characters of its texts.
TEST(TextLayout, BreaksChineseAndJapaneseBetweenCharacters) {
  sim::ToolkitScreen screen;
  const Font font = GetFontTable().Find({}, 18);
  const auto Width = [&](std::u16string_view text) { return MeasureTextWidth(text, font); };
  const struct {
    std::u16string_view text;
    std::u16string_view fits;  // What the width holds.
    std::u16string_view first_line;
  } cases[] = {
      {u"BIOS 設定を保存して終了しますか", u"BIOS 設定を", u"BIOS 設定を"},
      {u"要保存设置并重启吗？", u"要保存设置", u"要保存设置"},
      // A closing mark takes the character before it to the next line, and an opening one the one after it.
      {u"設定を保存して終了しますか？", u"設定を保存して終了しますか", u"設定を保存して終了します"},
      {u"を押してください。", u"を押してください", u"を押してくださ"},
      {u"按「套用」。", u"按「", u"按"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    // One pixel more than what fits: the next character would not.
    const int width = Width(row.fits) + 1;
    // A text that fits whole would prove nothing about where it breaks.
    ASSERT_LT(width, Width(row.text));
    EXPECT_EQ(BreakLine(row.text, font, width), row.first_line.size());
  }
  // Latin and Hangul keep their words whole.
  EXPECT_EQ(BreakLine(u"one two", font, Width(u"one tw")), 4u);
  // Two syllables and the space; the next syllable would fit but stays with its word.
  EXPECT_EQ(BreakLine(u"설정 저장", font, Width(u"설정 저")), 3u);
}

TEST_F(TextLayoutTest, RecordsTheLinesThatFit) {
  Draw(u"ab\ncd\n");
  // A reference, so after the next Draw it shows the new lines.
  const auto& lines = layout_.lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(std::pair(lines[0].start, lines[0].end), std::pair(0uz, 2uz));
  // The newline at the end opens an empty third line, which starts and ends at 6.
  EXPECT_EQ(std::pair(lines[2].start, lines[2].end), std::pair(6uz, 6uz));
  // Two lines apart, so one line takes 22 pixels.
  EXPECT_EQ(lines[2].baseline - lines[0].baseline, 44);

  // Room for two lines of 22. Only those are recorded, while LineCount still counts all four.
  Draw(u"a\nb\nc\nd", {300, 44});
  EXPECT_EQ(lines.size(), 2u);
  EXPECT_EQ(layout_.LineCount(font_, format_, 300), 4);
  // No width holds no lines, rather than one line for each character.
  EXPECT_EQ(layout_.LineCount(font_, format_, 0), 0);
}

TEST_F(TextLayoutTest, OnlyASequenceOfThreeNumbersChangesTheColour) {
  // The middle number picks the colour, 32 being entry 2 of the table, and 99, which has none,
  // gives black. The escape may also be spelled out as a backslash and x1b. A sequence with a
  // single number is taken out of the text but leaves it white.
  const struct {
    std::u16string_view text;
    Colour second_colour;
  } cases[] = {
      {u"EE\x1B[1;33;40mEE", 0xFFFFF100},
      {u"EE\\x1b[0;32;47m\nEE", theme::kSequenceColours[2]},
      {u"EE\x1B[1;99;40mEE", kBlack},
      {u"EE\x1B[33mEE", kWhite},
  };
  font_ = GetFontTable().Find({}, 40);  // Stems wide enough to be solid.
  for (const auto& row : cases) {
    const Bitmap bitmap = Draw(row.text, {120, 90});
    EXPECT_TRUE(Has(bitmap, kWhite) && Has(bitmap, row.second_colour)) << &row - cases;
    EXPECT_EQ(std::ranges::count(layout_.display_text(), u'E'), 4);
    // Four letters and at most one newline, so nothing of a sequence is left to be shown.
    EXPECT_LE(layout_.display_text().size(), 5u);
  }
}

TEST_F(TextLayoutTest, FitsALongTextIntoOneLine) {
  const std::u16string ellipsis(EllipsisFor(font_));
  const int dots = Width(ellipsis);
  const std::u16string path = u"File Path: fs0:\\alpha\\beta\\gamma\\";
  const int root = Width(u"File Path: fs0:\\");
  // An ellipsis replaces the end of a text and drops the space before it. A path gives up its
  // middle, keeping the root and as many last folders as fit; a last folder that is too long
  // itself loses its beginning. If not even the root fits, or there are no separators, a path is
  // cut at its end like other text. A width of 0 still shows the ellipsis, and kWrap changes
  // nothing.
  const struct {
    TextFit fit;
    std::u16string_view text;
    int width;
    std::u16string shown;
  } cases[] = {
      {TextFit::kEllipsis, u"Short name", Width(u"Short name"), u"Short name"},
      {TextFit::kEllipsis, u"Windows Boot Manager", Width(u"Windows Boot ") + dots + 1,
       u"Windows Boot" + ellipsis},
      {TextFit::kEllipsis, u"要保存设置并重启吗", Width(u"要保存") + dots, u"要保存" + ellipsis},
      {TextFit::kEllipsis, u"\U0001F600\U0001F600\U0001F600", Width(u"\U0001F600") + dots + 1,
       u"\U0001F600" + ellipsis},
      {TextFit::kEllipsis, u"wide", 0, ellipsis},
      {TextFit::kPath, path, root + dots + Width(u"\\gamma\\"),
       u"File Path: fs0:\\" + ellipsis + u"\\gamma\\"},
      // Folders stay whole while a whole one fits.
      {TextFit::kPath, path, root + dots + Width(u"ta\\gamma\\"),
       u"File Path: fs0:\\" + ellipsis + u"\\gamma\\"},
      {TextFit::kPath, u"File Path: fs0:\\a\\averyverylongfolder\\", root + dots + Width(u"longfolder\\"),
       u"File Path: fs0:\\" + ellipsis + u"longfolder\\"},
      {TextFit::kPath, u"no separators at all", Width(u"no separators") + dots + 1,
       u"no separators" + ellipsis},
      {TextFit::kPath, path, Width(u"File Path:") + dots, u"File Path:" + ellipsis},
      {TextFit::kWrap, u"Windows Boot Manager", 10, u"Windows Boot Manager"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    const std::u16string shown = FitText(row.text, font_, row.width, row.fit);
    EXPECT_EQ(ToUtf8(shown), ToUtf8(row.shown));
    // The ellipsis is shown even where it is too wide itself, so the limit is checked only for
    // widths above it.
    if (row.fit != TextFit::kWrap && row.width > dots) EXPECT_LE(Width(shown), row.width);
  }
}

TEST_F(TextLayoutTest, AFittedTextIsOneLineInTheColoursItWouldHave) {
  format_.fit = TextFit::kPath;
  font_ = GetFontTable().Find({}, 40);  // Stems wide enough to be solid.
  const std::u16string_view text = u"fs0:\\\x1B[1;33;40maaaaaaaaaaaaaaa\\b\\";
  // Exactly the root, the ellipsis and the last folder, so the colour sequence falls into the part
  // that is left out.
  const int width = Width(u"fs0:\\") + Width(EllipsisFor(font_)) + Width(u"\\b\\");
  Bitmap bitmap = Draw(text, {width, 90});
  EXPECT_EQ(layout_.shown_text(), u"fs0:\\" + std::u16string(EllipsisFor(font_)) + u"\\b\\");
  EXPECT_TRUE(Has(bitmap, 0xFFFFF100)) << "The end lost the colour that was set in what gave way";

  format_.fit = TextFit::kEllipsis;
  // The newline and the tab become spaces, so the three words are joined in one line.
  bitmap = Draw(u"one\ntwo\tthree four five six seven", {300, 100});
  EXPECT_TRUE(layout_.shown_text().starts_with(u"one two three")) << ToUtf8(layout_.shown_text());
  EXPECT_EQ(layout_.LineCount(font_, format_, 300), 1);
  // The single line lies above row 50, so white below it would belong to a second one.
  for (int y = 50; y < 100; ++y) {
    for (int x = 0; x < 300; ++x) ASSERT_NE(bitmap.ColourAt({x, y}), kWhite) << "A second line at " << y;
  }
}

TEST_F(TextLayoutTest, TheCaretStandsWhereMeasuringSays) {
  const Bitmap inside = Draw(u"   \n", {300, 100}, 2);
  // Spaces draw nothing, so a white pixel here can only be the caret. It stands after two spaces,
  // just above the baseline.
  EXPECT_EQ(inside.ColourAt({Width(u"  "), layout_.lines()[0].baseline - 1}), kWhite);
  const Bitmap after_newline = Draw(u"   \n", {300, 100}, 4);
  // Index 4 is behind the newline, so the caret stands at the left edge of the second line.
  EXPECT_EQ(after_newline.ColourAt({0, layout_.lines()[1].baseline - 1}), kWhite);
}

TEST_F(TextLayoutTest, PlacesACaretByItsX) {
  Draw(u"0000\n00");
  const int digit = Width(u"0");
  // Keeps half a digit a whole number of pixels, which the checks of the midpoint need.
  ASSERT_EQ(digit % 2, 0);
  // From the middle of a digit on, the position after it is nearer: one and a half digits give 2,
  // one pixel less gives 1.
  EXPECT_EQ(layout_.NearestIndexAtX(font_, 0, digit + digit / 2), 2u);
  EXPECT_EQ(layout_.NearestIndexAtX(font_, 0, digit + digit / 2 - 1), 1u);
  // Past the end of a line the answer stays in front of its newline.
  EXPECT_EQ(layout_.NearestIndexAtX(font_, 0, 999), 4u);
  // Unlike the nearest index, which would be 1 here, moving up takes the position after the digit
  // that x falls in.
  EXPECT_EQ(layout_.IndexAtX(font_, CaretMove::kUp, 0, digit + 1), 2u);
  // The second line starts at index 5, after four digits and the newline, and ends at 7.
  EXPECT_EQ(layout_.IndexAtX(font_, CaretMove::kDown, 1, 1), 5u);
  EXPECT_EQ(layout_.IndexAtX(font_, CaretMove::kDown, 1, 999), 7u);

  layout_.SetText(u"0");  // Not drawn yet.
  EXPECT_EQ(layout_.NearestIndexAtX(font_, 7, 999), 1u);
}

}  // namespace
}  // namespace foyer
