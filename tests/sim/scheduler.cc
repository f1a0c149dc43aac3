/*
 * Runs firmware code on fibres against a virtual clock that moves only in Spend. RunUntil sets the
 * condition that ends the turn and resumes the newest fibre. Idle, called from within that fibre,
 * lets time pass and suspends it once the condition holds, which gives control back to the test.
 */
#include "tests/sim/scheduler.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "tests/sim/events.h"
#include "tests/sim/faults.h"
#include "tests/sim/fibre.h"

namespace foyer::sim {
namespace {

// On the test's own stack nobody can answer a wait, so one this long will never end.
constexpr Duration kLongestDirectWait = std::chrono::minutes(20);

Duration now;
Duration direct_wait;
std::vector<std::unique_ptr<Fibre>> fibres;
std::function<bool()> turn_is_over;
bool stopped;
size_t deepest_stack;

}  // namespace

Duration Now() { return now; }

void Spend(Duration time) {
  now += time;
  FireTimers();
}

void Idle(Duration time) {
  do {
    // Steps of at most 5 ms let a turn end in the middle of a long wait.
    const Duration step = std::min(time, 10 * kPollTime);
    time -= step;
    Spend(step);
    if (Fibre* fibre = Fibre::Current()) {
      if (turn_is_over()) fibre->Suspend();
    } else if ((direct_wait += step) > kLongestDirectWait) {
      Violation("the firmware waits for ever outside Machine::Run");
    }
  } while (time > Duration{});
}

void StopFirmware() {
  if (!Fibre::Current()) Violation("the firmware stops the machine outside Machine::Run");
  stopped = true;
  for (;;) Fibre::Current()->Suspend();
}

void Start(std::function<void()> function) { fibres.push_back(std::make_unique<Fibre>(std::move(function))); }

size_t RunningFunctions() { return fibres.size(); }

bool RunUntil(Duration limit, const std::function<bool()>& done) {
  const Duration deadline = now + limit;
  // Refers to this call's locals, so it must not be used after RunUntil returns; the next call
  // replaces it before resuming a fibre.
  turn_is_over = [&] { return now >= deadline || done(); };
  if (stopped) return done();
  if (fibres.empty()) {
    // Notify functions may wait too, so they need a fibre as well.
    Start([] {
      while (!turn_is_over()) Spend(kPollTime);
    });
  }
  fibres.back()->Resume();
  if (fibres.back()->finished()) {
    // Read before the pop, which destroys the fibre.
    deepest_stack = DeepestStack();
    fibres.pop_back();
  }
  return done();
}

void RunFor(Duration time) {
  RunUntil(time, [] { return false; });
}

size_t DeepestStack() {
  return fibres.empty() ? deepest_stack : std::max(deepest_stack, fibres.back()->DeepestStack());
}

}  // namespace foyer::sim
