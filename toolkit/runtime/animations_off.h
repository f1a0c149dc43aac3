// A switch for measuring.
#pragma once

namespace foyer {

// While it is set, every animation that has an end jumps there at its first tick.
inline bool AnimationsOff = false;

}  // namespace foyer
