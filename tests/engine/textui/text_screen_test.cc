/*
 * Checks text-mode drawing from the escape parser up to the window for POST messages. Drawing goes
 * into a screen buffer in memory and a flush then brings the console up to date, so a test
 * compares the buffer, the strings handed to the console or the rows that it shows. Code that
 * draws runs inside Call, in the simulated firmware.
 */
#include "engine/post/text_output.h"
#include "engine/textui/colour_escapes.h"
#include "engine/textui/message_window.h"
#include "engine/textui/text_drawing.h"
#include "engine/textui/text_layout.h"
#include "platform/support/scoped_value.h"
#include "platform/support/services.h"
#include "platform/support/wide_format.h"
#include "platform/uefi/text_output.h"
#include "tests/engine/textui/text_console_fixture.h"

namespace foyer {
namespace {

using TextScreen = TextConsoleFixture;
using Lines = std::vector<std::u16string>;

// One form has a real escape character, the other spells it out as backslash, x1b. A sequence that
// never ends is dropped up to the end of the text.
TEST(ColourEscapes, AreStrippedInBothForms) {
  EXPECT_EQ(StripEscapeSequences(u"\x1B[1mBold \x1B[0m"), u"Bold ");
  EXPECT_EQ(StripEscapeSequences(u"\x1B[1m\\x1b[31mX"), u"X");
  EXPECT_EQ(StripEscapeSequences(u"A\x1B[1;33"), u"A");
}

// The low four bits are the text colour, the high four the background. From 0x71, ANSI 41 (red, 4
// in the console's numbering) gives 0x41 and keeps the 1.
TEST(ColourEscapes, ChangeOnlyThePartsThatTheyName) {
  const std::pair<std::u16string_view, TextAttribute> cases[] = {{u"\x1B[1;33;m", 0x7E},
                                                                 {u"\x1B[;44;m", 0x70},
                                                                 {u"\x1B[m", 0x71},
                                                                 {u"\x1B[41m", 0x41},
                                                                 {u"\x1B[0;37;44m", 0x17}};
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(ParseAnsiEscape(text)->ApplyTo(0x71), expected) << ToUtf8(text);
  EXPECT_FALSE(ParseAnsiEscape(u"\x1B[1;33;44;5m"));
}

// CR LF counts as one break. A line takes at least one glyph even if the width is 0 or a wide
// glyph needs two cells of one, or the loop would never end. An escape sequence takes no width and
// is repeated on the next line.
TEST_F(TextScreen, WrapsAtBlanksAndAlwaysAdvances) {
  Call([] {
    EXPECT_EQ(WrapTextToWidth(u"one two three\r\n\nfour", 8), (Lines{u"one two", u"three", u"", u"four"}));
    EXPECT_EQ(WrapTextToWidth(u"abcdefg", 3), (Lines{u"abc", u"def", u"g"}));
    EXPECT_EQ(WrapTextToWidth(u"ab", 0), (Lines{u"a", u"b"}));
    EXPECT_EQ(WrapTextToWidth(u"中文", 1), (Lines{u"中", u"文"}));
    EXPECT_EQ(WrapTextToWidth(u"中文字", 5), (Lines{u"中文", u"字"}));
    EXPECT_EQ(WrapTextToWidth(u"\x1B[1;33;mxx yy", 3), (Lines{u"\x1B[1;33;mxx", u"\x1B[1;33;myy"}));
  });
}

TEST_F(TextScreen, DrawsNothingOutsideTheScreenOrForAnEmptyArea) {
  Call([] {
    const SavedTextScreen before = SaveTextScreen();
    for (const TextRect area :
         {TextRect{120, 3, 10, 3}, {3, 40, 10, 3}, {3, 3, 0, 3}, {3, 3, -5, 3}, {3, -9, 10, 3}}) {
      DrawWindow(area, attribute::kOnBlue, {.shadowed = false});
      DrawStringAligned(area.column, area.column + area.width, area.row, TextAlignment::kCentre,
                        u"中文 text");
    }
    EXPECT_TRUE(LiveTextScreen == *before);
    // On the last row the text must stop at the last cell. On row 0 it runs on: "ne" fills columns
    // 98 and 99, and "xt" begins row 1.
    DrawStringAt(98, 30, u"runs past the last cell");
    DrawStringAt(98, 0, u"next");
    MarkAllRowsDirty();
    FlushTextScreen();
  });
  EXPECT_EQ(Row(1), u"xt");
}

// Global because the protocol's function pointer has no room for a capture.
Lines written;

Status EFIAPI RecordOutput(uefi::SimpleTextOutputProtocol*, const char16_t* text) {
  written.emplace_back(text);
  return Status::kSuccess;
}

TEST_F(TextScreen, FlushWritesOnlyWhatChanged) {
  Call([] {
    const ScopedValue record(System().con_out->OutputString, RecordOutput);
    // Emptying the record after each flush leaves only the strings of one step to compare.
    const auto flushed = [](int column, int row, std::u16string_view text,
                            TextAttribute colours = attribute::kKeep) {
      DrawStringAt(column, row, text, colours);
      FlushTextRows(row, row);
      return std::exchange(written, {});
    };
    EXPECT_EQ(flushed(50, 2, u"x"), Lines{u"x"});
    EXPECT_EQ(flushed(50, 2, u"x"), Lines{});
    EXPECT_EQ(flushed(40, 3, u"....................", attribute::kWhite), Lines{u"...................."});
    // The write starts at the changed column 54 and goes on to 59, the last of the twenty dots.
    EXPECT_EQ(flushed(54, 3, u"x"), Lines{u"x....."});
    EXPECT_EQ(flushed(50, 4, u"中"), Lines{u"中 "}) << "a wide glyph is written with a blank after it";
    EXPECT_EQ(flushed(50, 4, u"a"), Lines{u"a "}) << "the glyph's right half must go too";
    EXPECT_EQ(flushed(97, 30, u"xyz"), Lines{u"xy"}) << "the last cell would scroll the console";
  });
}

TEST_F(TextScreen, MessagesMoveBelowTheLogoThenWrapAndScroll) {
  Call([] {
    PostMessageWindow = {.right = 80, .bottom = 24};
    for (int line = 0; line < 5; ++line) PrintPostMessage(WideFormat(u"early %d", line), true);
    // Rows 21 to 24 hold four lines, so of the five messages "early 0" is lost.
    SetMessageWindowTop(21);
  });
  EXPECT_EQ(Row(0), u"");
  EXPECT_EQ(Row(21), u"early 1");
  EXPECT_EQ(Row(24), u"early 4");

  Call([] {
    // Wraps into 80 and 3 characters, and those two rows push "early 1" and "early 2" out.
    PrintPostMessage(std::u16string(83, u'x'), true);
    PostMessageWindow.bottom = ScreenRows();
    PrintPostMessage(u"Memory ", false);
    PrintPostMessage(u"ok", false);
  });
  EXPECT_TRUE(Shows(u"Memory ok")) << machine_.console.Dump();
  EXPECT_TRUE(Shows(std::u16string(80, u'x')));
  EXPECT_FALSE(Shows(u"early 2"));
}

TEST_F(TextScreen, ALogoTallerThanTheScreenLeavesOneRowForMessages) {
  Call([] {
    PostMessageWindow = {};
    PrintPostMessage(u"first", true);
    // The top is held at row 30, the last of 31.
    SetMessageWindowTop(200);
    PrintPostMessage(u"second", true);
  });
  EXPECT_EQ(Row(30), u"second");
}

}  // namespace
}  // namespace foyer
