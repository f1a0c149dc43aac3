// Clocks. They count this thread's processor time, so that other work on the host disturbs little.
#pragma once

#include <functional>

#include "tests/sim/machine.h"

namespace foyer::bench {

double SecondsOf(const std::function<void()>& work);

// From `input` to the last Blt that it leads to.
double SecondsUntilShown(sim::Machine& machine, const std::function<void()>& input);

// `measure` is given the number of the run.
double MedianOf(int runs, const std::function<double(int)>& measure);

// The same in copies: the time of one memcpy of a 1024 x 768 frame, taken now.
double MedianCopies(int runs, const std::function<double(int)>& measure);

}  // namespace foyer::bench
