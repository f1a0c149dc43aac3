#include <gtest/gtest.h>
#include <sanitizer/allocator_interface.h>

#include "engine/post/post_keys.h"
#include "platform/support/scoped_value.h"
#include "platform/support/services.h"
#include "tests/sim/toolkit_screen.h"
#include "tests/toolkit/views/probe.h"
#include "toolkit/runtime/front_end_calls.h"
#include "toolkit/runtime/screen_blitter.h"
#include "toolkit/runtime/screen_manager.h"
#include "toolkit/runtime/timer.h"

namespace foyer {
namespace {

using namespace std::chrono_literals;
using sim::Key;

struct Loop : testing::Test, ToolkitHost {
  Loop() {
    InstalledToolkitHost = this;
    SetKeyFocus(probe.view());
    calls.clear();
  }
  void ShowRequestedPage() override { ++main_passes; }

  sim::ToolkitScreen screen;
  Calls calls;
  Probe& probe = Create<Probe>(screen.root(), calls, "probe", Rect{0, 0, 100, 100});
  int main_passes = 0;
};

TEST_F(Loop, IdlePassesNeitherDrawNorAllocate) {
  static size_t allocations;
  int ticks = 0;
  Timer timer;
  timer.Start(probe.view(), 1, [&] { ++ticks; });
  probe.view().SetBackgroundColour(kWhite);
  screen.Wait(150ms);
  const size_t blts = screen.display.blt_count();

  ASSERT_TRUE(__sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++allocations; },
                                                        [](const volatile void*) {}));
  screen.Wait(1s);
  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(screen.display.blt_count(), blts);
  EXPECT_EQ(ticks, 11);

  screen.MoveTo({50, 50});
  EXPECT_GT(allocations, 0u);
  EXPECT_GT(screen.display.blt_count(), blts);
}

TEST_F(Loop, EndingADialogAlsoEndsTheOneThatOpenedIt) {
  int depth = 0;
  probe.before_handler = [&](const std::string&) {
    if (GetApplication().current_key.scan_code == uefi::ScanCode::kEscape) {
      GetApplication().modal_quit = true;
      return;
    }
    const ScopedValue deeper(depth, depth + 1);
    RunModalLoop();
  };
  screen.Press(Key::kEnter);
  main_passes = 0;
  screen.Press(Key::kEnter);
  EXPECT_EQ(depth, 2);
  EXPECT_EQ(main_passes, 0);
  screen.Press(Key::kEscape);
  EXPECT_EQ(depth, 0);
  EXPECT_GT(main_passes, 0);
}

TEST_F(Loop, ADialogOpenedByAClickTakesTheNextPress) {
  probe.before_handler = [&](const std::string& handler) {
    if (handler == "click") RunModalLoop();
  };
  screen.Click(probe.view());
  calls.clear();
  screen.ButtonDown();
  EXPECT_EQ(calls, Calls{"probe down"});
}

// A box comes up under the pointer, as one that a click on a row asks: a press answers it only once it has
// settled, as a key does, and neither a press that it threw away nor one that began before it clicks when
// its button is let go.
TEST_F(Loop, ABoxThatHasJustComeUpTakesNoPressUntilItHasSettled) {
  Probe& box = Create<Probe>(screen.root(), calls, "box", Rect{0, 0, 100, 100});
  box.view().SetVisible(false);
  probe.before_handler = [&](const std::string& handler) {
    if (handler != "click") return;
    box.view().SetVisible(true);
    GetScreenManager().opened_box = &box.view();
  };
  const auto presses = [&] {
    Calls pressed;
    for (const std::string& call : std::exchange(calls, {})) {
      if (call.ends_with(" down") || call.ends_with(" up") || call.ends_with(" click"))
        pressed.push_back(call);
    }
    return pressed;
  };
  // Without the pause of a person who looks at the box first.
  const auto press_at_once = [&](const CView& view) {
    screen.MoveTo(sim::CentreOf(view.GetBounds()));
    screen.ButtonDown();
    screen.ButtonUp();
  };
  screen.Click(probe.view());
  EXPECT_EQ(presses(), (Calls{"probe down", "probe up", "probe click"}));
  press_at_once(box.view());  // The second press of a double click.
  screen.ButtonDown();
  screen.Wait(kBoxSettleTime);
  screen.MoveTo({6, 6});
  screen.ButtonUp();
  EXPECT_EQ(presses(), Calls{});

  screen.Click(box.view());
  EXPECT_EQ(presses(), (Calls{"box down", "box up", "box click"}));

  screen.ButtonDown();
  GetScreenManager().opened_box = &box.view();
  screen.Wait(kBoxSettleTime);
  screen.ButtonUp();
  EXPECT_EQ(presses(), (Calls{"box down", "box up"}));

  // A key that the box throws away keeps it settling for the rest of a text being typed; a press is none.
  GetScreenManager().opened_box = &box.view();
  screen.Settle();
  screen.keyboard.Press(Key::kDown);
  screen.Wait(kBoxSettleTime);
  press_at_once(box.view());
  EXPECT_TRUE(BoxIsSettling());
  EXPECT_EQ(presses(), (Calls{"box down", "box up", "box click"}));
}

// Presses that follow the click which brought a box up, under the pointer: each that the box throws away
// keeps it settling until the pointer has rested, as a key does for the rest of a text.
TEST_F(Loop, APressThatABoxThrowsAwayKeepsItSettlingUntilThePointerHasRested) {
  struct Press {
    std::chrono::milliseconds after;  // The box, or the release of the press before.
    std::chrono::milliseconds hold = 40ms;
  };
  struct Row {
    const char* name;
    std::vector<Press> presses;
    bool last_answers;
  };
  const Row rows[] = {
      {"the second press of a double click", {{80ms}}, false},
      {"the third press of a triple click", {{80ms}, {80ms}}, false},
      {"the fourth press of a quadruple click", {{80ms}, {80ms}, {80ms}}, false},
      {"a press held down, and one after it", {{80ms, 1s}, {200ms}}, false},
      {"a press before the pointer has rested", {{80ms}, {kPointerRest - 50ms}}, false},
      {"a press once the pointer has rested", {{80ms}, {80ms}, {kPointerRest + 50ms}}, true},
      {"a press once the box is seen", {{250ms}}, true},
      {"a press long after the box came", {{600ms}}, true},
  };
  Probe& box = Create<Probe>(screen.root(), calls, "box", Rect{0, 0, 100, 100});
  probe.before_handler = [&](const std::string& handler) {
    if (handler != "click") return;
    box.view().SetVisible(true);
    GetScreenManager().opened_box = &box.view();
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    box.view().SetVisible(false);
    screen.Click(probe.view());
    calls.clear();
    for (const Press& press : row.presses) {
      screen.Wait(press.after);
      screen.ButtonDown();
      screen.Wait(press.hold);
      screen.ButtonUp();
    }
    EXPECT_EQ(std::ranges::count(calls, "box click"), row.last_answers ? 1 : 0);
    screen.Wait(1s);
  }
}

TEST_F(Loop, ASinglePassOnlyDraws) {
  Timer timer;
  timer.StartForView(probe.view(), 1, 0);
  EXPECT_EQ(Boot().Stall(200'000), Status::kSuccess);
  screen.keyboard.Press(Key::kEnter);
  probe.view().SetBackgroundColour(kWhite);

  const ScopedValue single_pass(ModalSinglePass, true);
  for (const bool quit : {false, true}) {
    GetApplication().modal_quit = quit;
    RunModalLoop();
    EXPECT_EQ(GetApplication().modal_quit, quit);
  }
  EXPECT_EQ(screen.ColourAt({5, 5}), kWhite);
  EXPECT_EQ(calls, Calls{});
}

TEST_F(Loop, ACapturedScreenComesBack) {
  probe.view().SetBackgroundColour(0xFF123456);
  screen.Settle();
  const std::vector<Colour> before = screen.Pixels();
  GetScreenBlitter().CaptureScreen();
  probe.view().Remove();
  screen.Settle();
  EXPECT_EQ(screen.ColourAt({5, 5}), kBlack);
  GetScreenBlitter().BlitFullScreen();
  EXPECT_TRUE(screen.Pixels() == before);
}

}  // namespace
}  // namespace foyer
