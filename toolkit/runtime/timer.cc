#include "toolkit/runtime/timer.h"

#include "toolkit/runtime/clock.h"
#include "toolkit/runtime/slot_list.h"
#include "toolkit/views/view.h"

namespace foyer {

class CTimerManager {
 public:
  void Add(Timer& timer) {
    // Ticks that were missed while no timer ran are owed to nobody.
    if (timers_.empty()) last_tick_ = NowInMilliseconds();
    timers_.Add(timer);
  }

  void Remove(Timer& timer) { timers_.Remove(timer); }

  void RunDueTicks() {
    constexpr uint64_t kTickMilliseconds = 100;
    const uint64_t now = NowInMilliseconds();
    // The tick is counted before it runs, since a callback may run a loop of its own.
    while (!timers_.empty() && last_tick_ + kTickMilliseconds <= now) {
      last_tick_ += kTickMilliseconds;
      for (const bool with_callback : {false, true}) {
        timers_.ForEach([&](Timer& timer) {
          if (static_cast<bool>(timer.callback_) == with_callback) timer.Tick();
        });
      }
    }
  }

 private:
  SlotList<Timer> timers_;
  uint64_t last_tick_ = 0;
};

namespace {

CTimerManager& GetTimerManager() {
  static CTimerManager manager;
  return manager;
}

}  // namespace

void Timer::Start(CView& owner, uint32_t ticks, std::function<void()> callback) {
  Cancel();
  view_ = &owner;
  callback_ = std::move(callback);
  period_ = countdown_ = ticks;
  if (armed()) GetTimerManager().Add(*this);
}

void Timer::StartForView(CView& view, uint32_t ticks, uint32_t id) {
  id_ = id;
  Start(view, ticks, nullptr);
}

void Timer::MoveTo(CView& view) { view_ = &view; }

void Timer::Cancel() {
  if (std::exchange(period_, 0) != 0) GetTimerManager().Remove(*this);
}

void Timer::Tick() {
  if (--countdown_ > 0) return;
  countdown_ = period_;
  CView* view = LiveView(view_);
  if (!view) return;
  if (!callback_) return view->OnTimer(id_);
  const KeepAlive keep(*view);
  const std::function<void()> callback = callback_;  // It may destroy the timer.
  callback();
}

void RunTimers() { GetTimerManager().RunDueTicks(); }

}  // namespace foyer
