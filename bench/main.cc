// foyer_bench [SCENARIO...]: prints the table of speed and memory, and fails when a must is missed.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/report.h"
#include "bench/scenarios.h"
#include "toolkit/runtime/animations_off.h"

int main(int argc, char** argv) {
  using namespace foyer::bench;
  constexpr std::pair<std::string_view, void (*)()> kScenarios[] = {
      {"frames", MeasureFrames},   {"pages", MeasureFirstShows},    {"entry", MeasureSetupEntry},
      {"parsing", MeasureParsing}, {"downloads", MeasureDownloads}, {"memory", MeasureMemory},
      {"long", MeasureLongPages},  {"volume", MeasureVolume},       {"qemu", MeasureStartUpInQemu},
  };
  const std::vector<std::string_view> chosen(argv + 1, argv + argc);
  // Set before the loop, so that the process forked for each scenario inherits it.
  foyer::AnimationsOff = true;

  std::puts("Times are medians. A copy is one memcpy of a 1024 x 768 frame.\n");
  PrintHeading();
  int run = 0, passed = 0;
  for (const auto& [name, scenario] : kScenarios) {
    // Without arguments everything runs, in the order of the table.
    if (!chosen.empty() && !std::ranges::contains(chosen, name)) continue;
    ++run;
    passed += RunScenario(scenario);
  }
  // Names that match no scenario leave `run` at 0, which counts as failure: otherwise 0 passed of
  // 0 would look like success.
  return run > 0 && passed == run ? EXIT_SUCCESS : EXIT_FAILURE;
}
