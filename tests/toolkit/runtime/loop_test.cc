#include <gtest/gtest.h>
#include <sanitizer/allocator_interface.h>

#include "platform/support/scoped_value.h"
#include "platform/support/services.h"
#include "tests/sim/toolkit_screen.h"
#include "tests/toolkit/views/probe.h"
#include "toolkit/runtime/front_end_calls.h"
#include "toolkit/runtime/screen_blitter.h"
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
