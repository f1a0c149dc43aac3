/*
 * Drives the on-screen keyboard as a user with a pointer would, and checks its layout, its place,
 * when it hides and how drawing is clipped to it. The fixture enters setup and then looks up the
 * keyboard's protocol, which tells where the keyboard stands and whether it is shown. Taps are
 * worked out from the same key layout that the board code provides, added to the keyboard's
 * present corner, so they still hit after it has moved. The last test leaves the pointer out and
 * calls the output wrapper for drivers directly.
 */
#include "frontend/bridge/on_screen_keyboard.h"

#include <map>

#include "board/console/key_caps.h"
#include "frontend/bridge/keyboard_output.h"
#include "frontend/dialogs/edit_dialog.h"
#include "platform/support/protocol.h"
#include "tests/frontend/setup_test.h"

namespace foyer::sim {
namespace {

class OnScreenKeyboard : public SetupTest {
 protected:
  OnScreenKeyboard() {
    machine.EnterSetup();
    driver = LocateProtocol<OnScreenKeyboardProtocol>();
  }

  void AskAndClickTheField() {
    // The answer stays empty until AskForText returns, which the typing test brings about with a
    // tapped Enter.
    machine.Run([this] { answer = AskForText(u"Name", u"", u"pre", 20); });
    machine.Click(u"pre");
  }

  Point Corner() const {
    uint32_t x = 0, y = 0;
    // The protocol takes the row before the column, the reverse of Point.
    EXPECT_EQ(driver->GetPosition(driver, 0, &y, &x), Status::kSuccess);
    return {int(x), int(y)};
  }

  // The states must be those the keyboard is in at that moment, for they decide which character a
  // key bears: Q is looked up with Shift on, q without it.
  void Tap(char16_t character, board::KeyStates states = {}) {
    const std::vector<board::KeyCap> caps = board::LayOutKeys(KeyboardLayout::kFull, states);
    Tap(*std::ranges::find(caps, character, [](const board::KeyCap& cap) { return cap.key.character; }));
  }
  void Tap(board::KeyToggle toggle) {
    // Shift is there twice; the search takes the one that comes first in the layout.
    const std::vector<board::KeyCap> caps = board::LayOutKeys(KeyboardLayout::kFull);
    Tap(*std::ranges::find(caps, toggle, &board::KeyCap::toggle));
  }
  void Tap(const board::KeyCap& cap) {
    // Caps are placed relative to the keyboard's corner. The corner is asked for at each tap,
    // because a drag moves it.
    machine.Click(Corner() + Point{cap.left + cap.width / 2, cap.top + cap.height / 2});
  }

  uefi::BltPixel PixelOfFirstKey() const { return machine.display.At(Corner().x + 5, Corner().y + 5); }

  OnScreenKeyboardProtocol* driver = nullptr;
  std::optional<std::u16string> answer;
};

TEST_F(OnScreenKeyboard, TypesIntoTheClickedFieldAlsoAfterItWasDragged) {
  AskAndClickTheField();
  ASSERT_TRUE(driver->shown);
  const uefi::BltPixel face = PixelOfFirstKey();
  machine.Screenshot("on_screen_keyboard");
  // The text goes from "pre" to "pr" with the backspace, then to "prQ". After the drag the plain q
  // follows without a second tap on Shift, which had ended with the Q.
  Tap(u'\b');
  Tap(board::KeyToggle::kShift);
  Tap(u'Q', {.shifted = true});

  // Across the keys and beyond the screen's edge.
  const Point before = Corner();
  // The press lands 10 pixels above the corner, beside the keys and not on one. The way down then
  // crosses the keys with the button held, and that must type nothing.
  machine.MoveTo(before + Point{100, -10});
  machine.tablet.Press();
  for (const Point to : {before + Point{100, 50}, Point{1020, 20}}) machine.MoveTo(to);
  machine.tablet.Release();
  machine.Wait(100ms);
  // Without a limit the left edge would go to 1020 - 100 = 920. It stops where the keyboard ends 2
  // pixels before the right edge of the 1024 wide screen.
  EXPECT_EQ(Corner(), (Point{1024 - board::kKeyboardWidth - 2, 20 + 10}));  // Still 10 below the pointer.
  EXPECT_EQ(PixelOfFirstKey(), face);

  Tap(u'q');
  Tap(u'\r');
  EXPECT_EQ(answer, u"prQq");
  EXPECT_FALSE(driver->shown);
  // The same place must show something else once the keyboard is hidden, so the page was drawn
  // there again.
  EXPECT_NE(PixelOfFirstKey(), face);
}

// Rows as on a desk's keyboard, with Caps Lock and two Shift keys, legends that need no translation, a title,
// and a place that leaves the help line in sight.
TEST_F(OnScreenKeyboard, IsLaidOutAsAKeyboardWithATitleAboveTheHelpLine) {
  const std::vector<board::KeyCap> caps = board::LayOutKeys(KeyboardLayout::kFull);
  std::map<int, std::vector<const board::KeyCap*>> rows;
  for (const board::KeyCap& cap : caps) {
    // The map sorts by the top edge, so row 0 is the uppermost. It holds pointers into caps, which
    // must not change while the rows are in use.
    rows[cap.top].push_back(&cap);
    EXPECT_TRUE(cap.legend.size() == 1 || cap.legend == u"Esc" || (cap.legend.empty() && !cap.symbol.empty()))
        << cap.left << "," << cap.top;
  }
  ASSERT_EQ(rows.size(), 5u);
  const auto row = [&](size_t index) { return std::next(rows.begin(), index)->second; };
  EXPECT_EQ(row(2).front()->toggle, board::KeyToggle::kCapsLock);
  EXPECT_EQ(row(3).front()->toggle, board::KeyToggle::kShift);
  EXPECT_EQ(row(3).back()->toggle, board::KeyToggle::kShift);
  EXPECT_EQ(row(4).front()->key.character, u' ');
  EXPECT_EQ(std::ranges::count(caps, board::KeyToggle::kShift, &board::KeyCap::toggle), 2);

  machine.OpenTab(u"Main");
  machine.Select(u"Asset Tag");
  // The click goes 560 pixels to the right of the prompt, into the field that holds the value.
  machine.Click(CentreOf(FindShownText(u"Asset Tag").value().area) + Point{560, 0});
  ASSERT_TRUE(driver->shown);
  EXPECT_SHOWS(u"On-Screen Keyboard");
  const int bottom = Corner().y + board::kKeyboardHeight;
  EXPECT_LT(bottom, FindShownText(u"Asset Tag").value().area.top);  // The field,
  EXPECT_LT(bottom, FindShownText(u"Your own name or number for this machine, up to 24 characters.")
                        .value()
                        .area.top);  // and its help.
  Tap(board::KeyToggle::kCapsLock);
  // Caps Lock stays on until it is tapped again, so the C after the shifted b is still a capital,
  // and the d after the second tap is small.
  Tap(u'A', {.caps_lock = true});
  Tap(board::KeyToggle::kShift);
  Tap(u'!', {.shifted = true, .caps_lock = true});
  Tap(board::KeyToggle::kShift);                    // Shift holds for one key only.
  Tap(u'b', {.shifted = true, .caps_lock = true});  // Over Caps Lock it gives a small letter.
  Tap(u'C', {.caps_lock = true});
  Tap(board::KeyToggle::kCapsLock);
  Tap(u'd');
  EXPECT_EQ(machine.ValueOf(u"Asset Tag"), u"A!bCd");
}

TEST_F(OnScreenKeyboard, LeavingTheFieldHidesItUnlessItIsPinned) {
  AskAndClickTheField();
  machine.Press(Key::kTab);
  EXPECT_FALSE(driver->shown);
  // From here on the keyboard is pinned: the same Tab that hid it above must now leave it shown.
  EXPECT_EQ(OskToggle(), Status::kSuccess);
  machine.Click(u"pre");
  machine.Press(Key::kTab);
  EXPECT_TRUE(driver->shown);

  // What F10 brings up hides even a pinned keyboard, and closing that brings it back.
  machine.Press(Key::kEscape);
  machine.Press(Key::kF10);
  EXPECT_FALSE(driver->shown);
  machine.Press(Key::kEscape);
  EXPECT_TRUE(driver->shown);
}

TEST_F(OnScreenKeyboard, ADriversRectanglesAreClippedToItsKeys) {
  using enum uefi::BltOperation;
  constexpr uefi::BltPixel kRed{0, 0, 0xFF, 0xFF};
  EXPECT_EQ(driver->SetPosition(driver, 0, 100, 200), Status::kSuccess);
  KeyboardOutput output(*driver, machine.display);
  std::vector<uefi::BltPixel> block(10 * 10, kRed);
  // The keys begin at column 200 and row 100, so of this block at 195, 95 a corner of 5 by 5
  // pixels falls on them. The next block overlaps the opposite corner by 2 by 2.
  EXPECT_EQ(output.Blt(&output, block.data(), kBufferToVideo, 0, 0, 195, 95, 10, 10, 0), Status::kSuccess);
  EXPECT_EQ(output.Blt(&output, block.data(), kBufferToVideo, 0, 0, 200 + board::kKeyboardWidth - 2,
                       100 + board::kKeyboardHeight - 2, 10, 10, 0),
            Status::kSuccess);
  // Adding the width of 10 to this column would wrap round to 6. The block must count as outside
  // and still succeed.
  EXPECT_EQ(output.Blt(&output, block.data(), kBufferToVideo, 0, 0, SIZE_MAX - 3, 100, 10, 10, 0),
            Status::kSuccess);
  EXPECT_EQ(std::ranges::count(ReadArray<uefi::BltPixel>(output.TakeNewFrame().value()), kRed),
            5 * 5 + 2 * 2);

  // Cleared first, so that red found below can come from the read alone.
  block.assign(block.size(), {});
  // The read starts 2 pixels before the keys in both directions, so the red square begins at row
  // 2, column 2 of the block.
  EXPECT_EQ(output.Blt(&output, block.data(), kVideoToBuffer, 198, 98, 0, 0, 10, 10, 0), Status::kSuccess);
  EXPECT_EQ(std::ranges::count(block, kRed), 5 * 5);
  EXPECT_EQ(block[2 * 10 + 2], kRed);
  // The frame was taken above, and a read makes no new one.
  EXPECT_FALSE(output.TakeNewFrame());
}

}  // namespace
}  // namespace foyer::sim
