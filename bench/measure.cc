#include "bench/measure.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <vector>

#include "bench/report.h"

namespace foyer::bench {
namespace {

double Clock() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec * 1e-9;
}

double SecondsPerCopy() {
  constexpr size_t kFrameBytes = 1024 * 768 * 4;
  std::vector<uint8_t> from(kFrameBytes, 1), to(kFrameBytes, 2);
  return MedianOf(101, [&](int) {
    return SecondsOf([&] {
      std::memcpy(to.data(), from.data(), kFrameBytes);
      asm volatile("" : : "r"(to.data()) : "memory");
    });
  });
}

}  // namespace

double SecondsOf(const std::function<void()>& work) {
  const double start = Clock();
  work();
  return Clock() - start;
}

double SecondsUntilShown(sim::Machine& machine, const std::function<void()>& input) {
  // Work that one pass leaves to the next reaches the screen within this many.
  constexpr int kQuietPasses = 4;
  size_t blts = machine.display.blt_count();
  double shown = 0;
  const double start = Clock();
  input();
  for (int quiet = 0; quiet < kQuietPasses; ++quiet) {
    sim::RunFor({});
    if (std::exchange(blts, machine.display.blt_count()) == machine.display.blt_count()) continue;
    shown = Clock();
    quiet = 0;
  }
  Check(shown != 0, "the input changes the screen");
  return shown - start;
}

double MedianOf(int runs, const std::function<double(int)>& measure) {
  std::vector<double> results;
  for (int run = 0; run < runs; ++run) results.push_back(measure(run));
  std::ranges::sort(results);
  return results[runs / 2];
}

double MedianCopies(int runs, const std::function<double(int)>& measure) {
  const double seconds = MedianOf(runs, measure);
  return seconds / SecondsPerCopy();
}

}  // namespace foyer::bench
