// The one way to wait for hardware or a peer: always with a time limit.
#pragma once

#include <chrono>

#include "platform/support/event.h"

namespace foyer {

inline void Stall(std::chrono::microseconds time) { IgnoreStatus(Boot().Stall(time.count())); }

// A moment that several waits in turn share, so that a peer which answers each of them just in time still
// cannot stretch the whole.
class Deadline {
 public:
  static Result<Deadline> In(std::chrono::microseconds limit) {
    Deadline deadline;
    deadline.timer_ = TRY(Event::Create());
    TRY(deadline.Restart(limit));
    return deadline;
  }

  // Moves the moment to `limit` from now, also once it has passed.
  Status Restart(std::chrono::microseconds limit) {
    TRY(timer_.SetRelative(limit));
    // Clears a signal of the moment before, since the timer set just now has not fired yet.
    timer_.Check();
    passed_ = false;
    return Status::kSuccess;
  }

  bool Passed() { return passed_ = passed_ || timer_.Check(); }

 private:
  Deadline() = default;

  Event timer_;
  bool passed_ = false;
};

// Calls `done` until it gives true (kSuccess) or `deadline` has passed (kTimeout), but at least once.
// Works at up to Tpl::kNotify.
template <class Condition>
Status WaitUntil(Deadline& deadline, Condition done) {
  do {
    if (done()) return Status::kSuccess;
  } while (!deadline.Passed());
  return Status::kTimeout;
}

// The same, for at most `limit` from now.
template <class Condition>
Status WaitUntil(std::chrono::microseconds limit, Condition done) {
  if (done()) return Status::kSuccess;
  Deadline deadline = TRY(Deadline::In(limit));
  return WaitUntil(deadline, done);
}

}  // namespace foyer
