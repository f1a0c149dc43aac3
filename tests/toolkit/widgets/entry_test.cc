/*
 * Types into edit boxes and text areas and checks what is shown, what is committed to the owner
 * and which notices appear. Input is held as a draft at first: Enter or the loss of the focus
 * turns it into a value, or brings the old one back if it breaks the range or the lengths. Boxes
 * made with AddBox also commit on change, which makes plus and minus step keys there, while in the
 * other boxes they are plain text.
 */
#include "engine/boot/setup_interface.h"
#include "platform/support/text.h"
#include "strings/text_boxes.h"
#include "strings/widgets.h"
#include "tests/toolkit/widgets/widget_test.h"
#include "toolkit/widgets/edit_box.h"
#include "toolkit/widgets/text_area.h"

namespace foyer {
namespace {

using enum ValueType;
using enum ValueDisplayFormat;

class Entry : public WidgetTest {
 protected:
  // The first key replaces the text.
  CEditBox& AddBox(ValueType type, Value value, BoundData range) {
    return AddFocused<CEditBox>(theme::EditBox().With(Property::kCommitOnChange, true), type, value, range);
  }
};

// Values are cut down to a step counted from the minimum: 47 gives 45, and 7 from -10 by 4 gives
// -10 + 16 = 6. A digit too many for the maximum is dropped, so 120 under 99 becomes 12, but 300
// has as many digits as 255 and is refused whole. In hexadecimal the g is skipped and A12 is cut
// to A00. The last two cases are one above what 64 bits hold, unsigned and signed.
TEST_F(Entry, NumbersAreCheckedAgainstTheirRangeAndStep) {
  const struct {
    ValueType type;
    NumericRange range;
    const char16_t* typed;
    std::optional<uint64_t> committed;
    const char16_t* shown;
  } cases[] = {
      {kUint8, {0, 100, 5, kUnsignedDecimal}, u"47", 45, u"45"},
      {kUint8, {10, 99, 1, kUnsignedDecimal}, u"5", {}, u"10"},
      {kUint8, {10, 99, 1, kUnsignedDecimal}, u"120", 12, u"12"},
      {kUint8, {1, 255, 1, kUnsignedDecimal}, u"300", {}, u"1"},
      {kInt32, {uint32_t(-10), 10, 4}, u"7", 6, u"6"},
      {kInt8, {uint8_t(-30), 0, 1}, u"1", {}, u"-30"},
      {kUint16, {0, 0xFFFF, 256, kHexadecimal}, u"ag12", 0xA00, u"A00"},
      {kUint64, {1, UINT64_MAX, 1, kUnsignedDecimal}, u"18446744073709551616", {}, u"1"},
      {kInt64, {uint64_t(INT64_MIN), INT64_MAX, 1}, u"9223372036854775808", {}, u"-9223372036854775808"},
  };
  for (const auto& [type, range, typed, committed, shown] : cases) {
    SCOPED_TRACE(ToUtf8(typed));
    CEditBox& box = AddBox(type, range.minimum, range);
    screen.Type(typed);
    screen.Press(Key::kEnter);
    EXPECT_EQ(TakeNumbers(), committed ? Numbers{*committed} : Numbers{});
    // The bool serves as the length: one notice after a refusal, none after a commit. The exchange
    // empties the list for the next case.
    EXPECT_EQ(std::exchange(notices, {}), std::vector<uefi::StringId>(!committed, str::kInvalidInputRange));
    EXPECT_EQ(box.text_label().text(), shown);
    box.view().Remove();
  }
}

TEST_F(Entry, StepsStopAtTheEndsOfTheRange) {
  // The steps are 50, 150 and 250, so plus stops at 250 and not at 255. A key that can't move the
  // value still reports it.
  AddBox(kUint8, 150, NumericRange{50, 255, 100, kUnsignedDecimal});
  screen.Type(u"++---");
  EXPECT_EQ(TakeNumbers(), (Numbers{250, 250, 150, 50, 50}));

  AddBox(kInt8, 1, NumericRange{uint8_t(-1), 5, 2});
  screen.Type(u"--");
  EXPECT_EQ(TakeNumbers(), (Numbers{uint64_t(-1), uint64_t(-1)}));
}

TEST_F(Entry, TheEndOfALongTextIsInSightWhileItIsTyped) {
  CEditBox& box = AddFocused<CEditBox>(theme::EditBox(), kText, u"iqn.", LengthRange{0, 223});
  const CTextLabel& label = box.text_label();
  const Rect room = label.TextRect();
  // The x at which the text ends. The label shifts its text rectangle to the left while typing, so
  // that this stays on the right edge of the room.
  const auto end = [&] { return label.TextRect().left + MeasureTextWidth(label.text(), label.font()); };

  screen.Type(u"2025-03.org.example:storage.rack7.shelf2.disk1");
  EXPECT_EQ(end(), room.right);
  EXPECT_EQ(label.TextRect().right, room.right);
  screen.Press(Key::kBackspace);
  EXPECT_EQ(end(), room.right);
  box.OnFocusOut();
  EXPECT_EQ(label.TextRect(), room);
  box.OnFocusIn();
  EXPECT_EQ(end(), room.right);
  BindValue(box, kText, u"short");
  EXPECT_EQ(label.TextRect(), room);
}

TEST_F(Entry, TextKeepsToItsLengthsAndComesBackWhenLeftEmpty) {
  CEditBox& box = AddFocused<CEditBox>(theme::EditBox(), kText, u"ab", LengthRange{2, 5});
  // The box takes five characters, so the d is dropped.
  screen.Type(u" +cd");
  screen.Press(Key::kEnter);
  EXPECT_EQ(TakeActivations(), std::vector<Value>{u"ab +c"});

  BindValue(box, kText, u"ab");
  // One character is below the minimum of two, so Enter restores the old text and activates
  // nothing; leaving the emptied box does the same.
  Press({Key::kBackspace, Key::kEnter});
  EXPECT_EQ(box.text_label().text(), u"ab");
  Press({Key::kBackspace, Key::kBackspace});
  ClearFocusChain();
  EXPECT_EQ(box.text_label().text(), u"ab");
  EXPECT_TRUE(TakeActivations().empty());
}

TEST_F(Entry, AStepKeyTellsATextsOwnerWhichItWas) {
  std::vector<size_t> bits;
  AddBox(kText, u"Auto", LengthRange{0, 8}).SetOwnerCallback([&](auto*, auto&) {
    // The bits are set only during the call to the owner, so they have to be read here.
    bits.push_back(StepKeyBits);
  });
  screen.Type(u"+-");
  EXPECT_EQ(bits, (std::vector{kStepKeyPlus, kStepKeyMinus}));
  EXPECT_EQ(StepKeyBits, 0u);
}

TEST_F(Entry, LeavingCommitsOnceEvenIfTheOwnerMovesTheFocus) {
  CEditBox& other = AddBox(kText, u"other", LengthRange{0, 8});
  CEditBox& box = AddBox(kText, u"old", LengthRange{0, 8});
  // Both boxes start at the same place; moved down, this one no longer covers the other, which is
  // clicked later.
  box.view().SetY(300);
  std::vector<Value> commits;
  box.SetOwnerCallback([&](auto*, const OwnerEvent& event) {
    if (event.code != OwnerEventCode::kActivate) return;
    commits.push_back(*event.value());
    // Moving the focus from inside the commit makes the box lose it while it is already leaving,
    // and that must not commit a second time.
    SetKeyFocus(other.view());
  });
  screen.Type(u"new");
  box.OnKey(KeyKind::kShiftTab);
  screen.Click(other.view());
  EXPECT_EQ(commits, std::vector<Value>{u"new"});
}

TEST_F(Entry, APasswordOnlyEverShowsMasks) {
  CEditBox& box = AddFocused<CEditBox>(theme::EditBox(), kPassword, u"old", LengthRange{0, 8});
  EXPECT_EQ(box.text_label().text(), u"***");
  Press({Key::kBackspace, Key::kBackspace, Key::kBackspace});
  SetKeyFocus(box.view());  // Leaving the emptied field brings the value back.
  EXPECT_EQ(box.text_label().text(), u"***");

  Value entered;
  box.SetReportsPassword(true);
  box.SetOwnerCallback([&](auto*, const OwnerEvent& event) {
    // The owner can change a character before it is stored. Here x is refused; the space is
    // missing from the result as well, which leaves old, a and the plus: five masks.
    if (event.character() && *event.character() == u'x') *event.character() = CEditBox::kRefusedCharacter;
    if (event.value()) entered = *event.value();
  });
  screen.Type(u"ax +");
  screen.Press(Key::kEnter);
  EXPECT_EQ(box.text_label().text(), u"*****");
  EXPECT_EQ(entered, Value(u"olda+"));
}

TEST_F(Entry, ATextAreaEditsAtItsCaretAndStoresOnLeaving) {
  auto& area =
      AddFocused<CTextArea>(theme::TextArea().Sized(300, 400), kText, u"one\ntwo", LengthRange{0, 40});
  // The caret starts before the first letter, so Right and Down put it behind the t of the second
  // line. The later click, below the text, moves it to the very end.
  Press({Key::kRight, Key::kDown});
  screen.Type(u"X");
  screen.Click(Point{390, 490});
  Press({Key::kBackspace, Key::kEnter});
  screen.Type(u"a much longer end");
  EXPECT_EQ(area.value(), Value(u"one\ntwo"));
  ClearFocusChain();
  EXPECT_EQ(area.value(), Value(u"one\ntXw\na much longer end"));
}

TEST_F(Entry, OnlyTheTextAreaWithTheFocusShowsACaret) {
  auto& first = AddFocused<CTextArea>(theme::TextArea().Sized(300, 100), kText, u"one", LengthRange{0, 40});
  auto& second = AddFocused<CTextArea>(theme::TextArea().Sized(300, 100), kText, u"two", LengthRange{0, 40});
  auto& unfocused = screen.Add<CTextArea>(theme::TextArea().At(100, 300).Sized(300, 100));
  BindValue(unfocused, kText, u"three", LengthRange{0, 40});
  EXPECT_FALSE(first.text_label().caret_shown);
  EXPECT_TRUE(second.text_label().caret_shown);
  EXPECT_FALSE(unfocused.text_label().caret_shown);
  SetKeyFocus(first.view());
  EXPECT_TRUE(first.text_label().caret_shown);
  EXPECT_FALSE(second.text_label().caret_shown);
}

TEST_F(Entry, ATextAreaRefusesATenthLine) {
  const std::u16string nine_lines = u"1\n2\n3\n4\n5\n6\n7\n8\n9";
  auto& area =
      AddFocused<CTextArea>(theme::TextArea().Sized(300, 400), kText, nine_lines, LengthRange{0, 40});
  // Nine lines are the limit. The notice tells of it, and the text has to stay as it was.
  screen.Press(Key::kEnter);
  EXPECT_EQ(notices, std::vector<uefi::StringId>{str::kLineLimit});
  EXPECT_EQ(area.text_label().text(), nine_lines);

  screen.Click(Point{390, 490});
  area.SetValue(u"");  // The caret was at the end of the longer text.
  screen.Type(u"a");
  EXPECT_EQ(area.text_label().text(), u"a");
}

}  // namespace
}  // namespace foyer
