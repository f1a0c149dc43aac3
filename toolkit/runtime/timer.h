// Periodic timers, counted in ticks of 100 ms.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "toolkit/views/ref.h"

namespace foyer {

class CView;

// Cancelled when it is destroyed, which may happen inside its own callback.
class Timer {
 public:
  Timer() = default;
  ~Timer() { Cancel(); }
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // Runs `callback` every `ticks` ticks (never for 0) while `owner` lives, and keeps `owner` alive meanwhile.
  void Start(CView& owner, uint32_t ticks, std::function<void()> callback);
  // The same with CView::OnTimer for a callback. In each tick these come first.
  void StartForView(CView& view, uint32_t ticks, uint32_t id);
  // Goes on with another view, without starting the count again.
  void MoveTo(CView& view);
  // Does nothing for a timer that is not armed.
  void Cancel();
  bool armed() const { return period_ != 0; }

 private:
  friend class CTimerManager;

  void Tick();

  WeakRef<CView> view_;
  std::function<void()> callback_;
  uint32_t id_ = 0;
  uint32_t period_ = 0;
  uint32_t countdown_ = 0;
};

// Runs the ticks that are due, missed ones too. Called by the loops.
void RunTimers();

}  // namespace foyer
