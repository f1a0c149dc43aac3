// The table of results.
#pragma once

#include <optional>
#include <string_view>

namespace foyer::bench {

struct Budget {
  std::string_view work;
  std::string_view unit;
  std::optional<double> must;  // At most.
  std::optional<double> aim;
};

void PrintHeading();
void Report(const Budget& budget, double measured);

// Runs `scenario` in a process of its own, since each can hold only one machine. False when it missed a must,
// or did not do what it meant to measure.
bool RunScenario(void (*scenario)());

// Ends the scenario as failed unless `condition` holds.
void Check(bool condition, std::string_view what);

}  // namespace foyer::bench
