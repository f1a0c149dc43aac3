// The one way to wait for hardware or a peer: always with a time limit.
#pragma once

#include <chrono>

#include "platform/support/event.h"

namespace foyer {

inline void Stall(std::chrono::microseconds time) { IgnoreStatus(Boot().Stall(time.count())); }

// Calls `done` until it gives true (kSuccess) or `limit` has passed (kTimeout). Works at up to Tpl::kNotify.
template <class Condition>
Status WaitUntil(std::chrono::microseconds limit, Condition done) {
  if (done()) return Status::kSuccess;
  Event deadline = TRY(Event::Create());
  TRY(deadline.SetRelative(limit));
  do {
    if (done()) return Status::kSuccess;
  } while (!deadline.Check());
  return Status::kTimeout;
}

}  // namespace foyer
