/*
 * Feeds pointer readings and keys to a simulated screen and compares the notes of two probes, a on
 * the left and b on the right of x = 200. The pointer tests check which view gets which event, and
 * when a press counts as a click. The key test polls by hand, first through the text input and
 * then through a key code protocol that the test provides.
 */
#include <gtest/gtest.h>

#include <deque>

#include "platform/support/protocol.h"
#include "platform/support/scoped_value.h"
#include "tests/sim/toolkit_screen.h"
#include "tests/toolkit/views/probe.h"
#include "toolkit/runtime/pointer_dispatcher.h"
#include "toolkit/runtime/screen_manager.h"

namespace foyer {
namespace {

using enum PointerAction;

struct Input : testing::Test {
  sim::ToolkitScreen screen;
  Calls calls;
  Probe& a = Create<Probe>(screen.root(), calls, "a", Rect{0, 0, 200, 200});
  Probe& b = Create<Probe>(screen.root(), calls, "b", Rect{200, 0, 400, 200});
};

TEST_F(Input, PointerReadingsBecomeEvents) {
  // A reading without a button is a release. The click limit holds for each axis and not for the
  // distance: (120, 80) is 20 off on both and clicks, (121, 100) is 21 off on one and doesn't.
  // After a drag no row clicks, and the release goes to the view that was pressed even when the
  // pointer is over the other.
  const struct {
    const char* name;
    std::vector<PointerSample> readings;
    Calls expected;
  } cases[] = {
      {"a release 20 pixels off",
       {{{100, 100}, kLeft}, {{120, 80}}},
       {"a down", "a up", "a click", "a hover"}},
      {"21 pixels off", {{{100, 100}, kLeft}, {{121, 100}}}, {"a down", "a up", "a hover"}},
      {"a drag into the corner",
       {{{5, 5}, kLeft}, {{4, 4}, kLeft}, {{4, 4}}},
       {"a down", "a drag", "a up", "a hover"}},
      {"a drag to another view",
       {{{5, 5}, kLeft}, {{300, 5}, kLeft}, {{300, 5}}},
       {"a down", "a drag", "a up", "b hover"}},
      {"hovering", {{{5, 5}}, {{300, 5}}}, {"a hover", "a leave", "b hover"}},
      {"the right button", {{{5, 5}, kRight}, {{6, 5}, kRight}, {{7, 5}}}, {"a drag", "a hover"}},
      {"the third repeats", {{{5, 5}, kThird}, {{6, 5}, kThird}}, {"a third", "a third"}},
  };
  for (const auto& [name, readings, expected] : cases) {
    // Otherwise the hover of the row before would change the first notes of this one.
    ClearPointerHover();
    for (const PointerSample& reading : readings) screen.Report(reading);
    EXPECT_EQ(std::exchange(calls, {}), expected) << name;
    EXPECT_EQ(GetScreenManager().cursor_view->GetBounds().origin(), readings.back().position) << name;
  }
}

TEST_F(Input, AClickTakesTheFocusAndAResetIsNoClick) {
  SetKeyFocus(b.view());
  // The press tells the focused b that it fell elsewhere, but the focus moves only at the release,
  // ahead of the click.
  screen.Report({{5, 5}, kLeft});
  screen.ButtonUp();
  EXPECT_EQ(std::exchange(calls, {}),
            (Calls{"b focus", "a down", "b elsewhere", "a up", "b blur", "a focus", "a click", "a hover"}));
  screen.ButtonDown();
  // The release still reaches a as an up, but the press before it no longer counts towards a
  // click.
  ResetPointerListeners();
  screen.ButtonUp();
  EXPECT_EQ(calls, (Calls{"a down", "a up", "a hover"}));
}

TEST_F(Input, TheWheelIsUpAndDownAndLeavesTheCursor) {
  SetKeyFocus(a.view());
  screen.MoveTo({5, 5});
  // The reading lies over b, yet the key goes to a, which has the focus, and the cursor stays at x
  // = 5.
  screen.Report({{300, 5}, kWheelDown});
  EXPECT_EQ(a.last_key, KeyKind::kDown);
  screen.Report({{300, 5}, kWheelUp});
  EXPECT_EQ(a.last_key, KeyKind::kUp);
  EXPECT_EQ(GetScreenManager().cursor_view->GetX(), 5);
}

struct KeyCodes : KeyCodeProtocol {
  KeyCodes() : KeyCodeProtocol{.ReadKey = Thunk<&KeyCodes::OnRead>::Call} {}

  // Hands out one waiting key per call, oldest first, and reports kNotReady once there are none.
  Status OnRead(EngineKeyData* key) {
    if (waiting.empty()) return Status::kNotReady;
    *key = waiting.front();
    waiting.pop_front();
    return Status::kSuccess;
  }

  std::deque<EngineKeyData> waiting;
};

TEST_F(Input, QueuedKeysAreDroppedOnTheKeyCodePathOnlyAndAStateChangeIsNoKeyOnEither) {
  SetKeyFocus(a.view());
  // This only queues the key; the press after it also runs the loop, which must deliver both.
  screen.keyboard.Press(sim::Key::kUp);
  screen.Press(sim::Key::kDown);
  EXPECT_EQ(std::exchange(calls, {}), (Calls{"a focus", "a key", "a key"}));

  // Carries shift and toggle state but no key.
  screen.keyboard.Send({.shift_state = uefi::kShiftStateValid | uefi::kLeftShift,
                        .toggle_state = uefi::kToggleStateValid | uefi::kKeyStateExposed});
  screen.keyboard.Press(sim::Key::kLeft);
  // A braced list is evaluated from left to right: the state change, then Left, then nothing.
  EXPECT_EQ((std::vector{PollKeys(), PollKeys(), PollKeys()}), (std::vector{false, true, false}));
  EXPECT_EQ(std::exchange(calls, {}), Calls{"a key"});
  EXPECT_EQ(a.last_key, KeyKind::kLeft);

  Application& application = GetApplication();
  // With neither input there is nothing to poll. The old value comes back at the end of the test.
  const ScopedValue no_text_input(application.text_input, nullptr);
  EXPECT_FALSE(PollKeys());

  // Declared before the scoped pointer to it, so the application lets go of it before it is
  // destroyed.
  KeyCodes codes;
  const ScopedValue key_codes(application.key_code_input, &codes);
  codes.waiting = {
      {.toggle_state = uefi::kKeyStateExposed}, {uefi::ScanCode::kLeft}, {uefi::ScanCode::kRight}};
  // The third poll finds nothing although Right was waiting: handling Left dropped the rest of the
  // queue.
  EXPECT_EQ((std::vector{PollKeys(), PollKeys(), PollKeys()}), (std::vector{false, true, false}));
  EXPECT_EQ(calls, Calls{"a key"});
  EXPECT_EQ(a.last_key, KeyKind::kLeft);
}

}  // namespace
}  // namespace foyer
