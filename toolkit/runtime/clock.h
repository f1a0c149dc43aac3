// The toolkit's time, taken from the time-stamp counter.
#pragma once

#include <cstdint>

namespace foyer {

// Ticks a second. The first call measures it, which takes a millisecond.
uint64_t GetTscFrequency();
uint64_t TscToMilliseconds(uint64_t ticks);
uint64_t NowInMilliseconds();

}  // namespace foyer
