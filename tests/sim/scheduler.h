// Virtual time, and the turns that a test and the firmware take.
#pragma once

#include <chrono>
#include <functional>

namespace foyer::sim {

using Duration = std::chrono::microseconds;

// What one unanswered poll takes.
inline constexpr Duration kPollTime{500};

Duration Now();

// For simulated services: lets time pass and timers fire. In Idle the test may get its turn, so call it where
// the firmware waits or polls in vain.
void Spend(Duration time);
void Idle(Duration time = kPollTime);

// The firmware's code never continues.
[[noreturn]] void StopFirmware();

// For tests. Start puts a function on a fibre. While one is suspended another can be started, which then runs
// in its place until it returns.
void Start(std::function<void()> function);
size_t RunningFunctions();

// Gives the firmware its turn until `done`, for at most `limit`. Ends early when a started function returns.
bool RunUntil(Duration limit, const std::function<bool()>& done);
void RunFor(Duration time);

size_t DeepestStack();

}  // namespace foyer::sim
