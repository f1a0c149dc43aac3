/*
 * Tests timers and animations against a clock that moves only as far as the test stalls it. The
 * fixture is itself the animation listener and turns each callback into a short note. A test
 * passes some time, runs the timers or one animation tick by hand, and compares the counts or
 * notes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/support/services.h"
#include "tests/sim/toolkit_screen.h"
#include "toolkit/runtime/clock.h"
#include "toolkit/runtime/timer.h"

namespace foyer {
namespace {

using Notes = std::vector<std::string>;

// Time passes here without the loop, so that each tick comes exactly when the test says.
struct Time : testing::Test, CAnimationListener {
  // Stalls in steps of 100 microseconds until the clock has reached the end, so the clock decides
  // and not the number of steps.
  void Pass(int milliseconds) {
    for (const uint64_t end = NowInMilliseconds() + milliseconds; NowInMilliseconds() < end;)
      EXPECT_EQ(Boot().Stall(100), Status::kSuccess);
  }

  // Gives one tick after each pause, however long, then returns the notes and leaves the list
  // empty for the next call.
  Notes TicksAfter(std::initializer_list<int> pauses) {
    for (const int pause : pauses) {
      Pass(pause);
      AnimationTick();
    }
    return std::exchange(notes, {});
  }

  void OnAnimationStep(uint32_t, double progress) override {
    // Progress as a rounded percentage: 0.4375 becomes "44".
    notes.push_back(std::to_string(std::lround(100 * progress)));
  }
  void OnAnimationRestart(uint32_t) override { notes.push_back("again"); }
  void OnAnimationKeyTime(uint32_t, size_t) override { notes.push_back("key"); }
  void OnAnimationEnd(uint32_t) override {
    notes.push_back("end");
    // Comes last because the hook may destroy the animation that is calling.
    if (at_end) at_end();
  }

  sim::ToolkitScreen screen;
  Notes notes;
  std::function<void()> at_end;
};

TEST_F(Time, TimersCatchUpOnTheirGrid) {
  Timer every, third, never_armed;
  int ticks = 0, thirds = 0;
  never_armed.Cancel();
  // Moves the clock off its start, as the grid has to count from Start.
  Pass(5000);
  every.Start(screen.root(), 1, [&] { ++ticks; });
  third.Start(screen.root(), 3, [&] {
    ++thirds;
    // Cancelled from its own callback, so it fires once although 1010 ms would hold three of its
    // periods.
    third.Cancel();
  });
  // An interval of 1 is 100 ms. The totals are 350, 390, 410 and 1010 ms, so the last run makes up
  // six ticks at once.
  for (const auto& [pause, expected] : {std::pair{350, 3}, {40, 3}, {20, 4}, {600, 10}}) {
    Pass(pause);
    RunTimers();
    EXPECT_EQ(ticks, expected);
  }
  EXPECT_EQ(thirds, 1);
}

TEST_F(Time, AnimationsRunInEveryMode) {
  const struct {
    AnimationTiming timing;
    Notes expected;
  } cases[] = {
      {{.duration = 400}, {"25", "50", "100", "end"}},
      {{.duration = 400, .reversed = true}, {"75", "50", "0", "end"}},
      {{.duration = 400, .repeat = true}, {"25", "50", "100", "end", "25"}},
      {{.duration = 400, .ping_pong = true}, {"25", "50", "100", "end", "again", "75"}},
      {{.duration = 400, .easing = EaseOutQuad, .key_times = {150}}, {"44", "key", "75", "100", "end"}},
      {{.duration = 100, .delay = 150}, {"50", "100", "end"}},
      {{.duration = 0}, {"100", "end"}},
  };
  for (const auto& [timing, expected] : cases) {
    CAnimation animation(screen.root(), *this, timing);
    animation.Start();
    // A second start before any tick must not double the notes.
    animation.Start();
    // Ticks come at 100, 200, 400 and 500 ms. With the easing, a quarter of the time gives 1 -
    // 0.75² = 44%, and the key time of 150 is noted before the step at 200. With the delay of 150,
    // the tick at 200 is halfway through.
    EXPECT_EQ(TicksAfter({100, 100, 200, 100}), expected);
  }
  EXPECT_FALSE(AnyAnimationRunning());
}

TEST_F(Time, AnAnimationPausesAndMayBeRestartedOrDestroyedAtItsEnd) {
  auto animation = std::make_unique<CAnimation>(screen.root(), *this, AnimationTiming{.duration = 400});
  animation->Start();
  EXPECT_EQ(TicksAfter({100}), Notes{"25"});
  animation->Stop();
  EXPECT_EQ(TicksAfter({2000}), Notes{});
  // Goes on from 25%, as the two seconds in between don't count.
  animation->Resume();
  at_end = [&] { animation->Start(); };
  EXPECT_EQ(TicksAfter({100, 200, 100}), (Notes{"50", "100", "end", "25"}));

  animation->timing.ping_pong = true;
  // The next tick must neither touch the destroyed animation nor turn it round, so no "again"
  // follows.
  at_end = [&] { animation.reset(); };
  EXPECT_EQ(TicksAfter({300, 100}), (Notes{"100", "end"}));
}

}  // namespace
}  // namespace foyer
