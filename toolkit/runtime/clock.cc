#include "toolkit/runtime/clock.h"

#include <algorithm>

#include "platform/hardware.h"
#include "platform/support/services.h"

namespace foyer {
namespace {

constexpr uint64_t kMillisecondsPerSecond = 1000;
constexpr size_t kOneMillisecond = 1000;

uint64_t MeasureFrequency() {
  const uint64_t start = hardware::ReadTimeStampCounter();
  IgnoreStatus(Boot().Stall(kOneMillisecond));
  // A counter that stands still must not make us divide by zero.
  return std::max<uint64_t>(hardware::ReadTimeStampCounter() - start, 1) * kMillisecondsPerSecond;
}

}  // namespace

uint64_t GetTscFrequency() {
  static const uint64_t frequency = MeasureFrequency();
  return frequency;
}

uint64_t TscToMilliseconds(uint64_t ticks) { return ticks / (GetTscFrequency() / kMillisecondsPerSecond); }

uint64_t NowInMilliseconds() {
  GetTscFrequency();  // First, so that the reading is not a millisecond old.
  return TscToMilliseconds(hardware::ReadTimeStampCounter());
}

}  // namespace foyer
