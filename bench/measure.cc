#include "bench/measure.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <optional>
#include <vector>

#include "bench/report.h"
#include "platform/support/scoped_value.h"

namespace foyer::bench {
namespace {

double Clock() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec * 1e-9;
}

// The display's own Blt, and the end of the last one through TimedBlt. A Blt reads the monotonic clock, since
// the thread's clock is a system call that would slow every Blt down.
decltype(uefi::GraphicsOutputProtocol::Blt) display_blt;
std::optional<std::chrono::steady_clock::time_point> last_blt_end;

Status EFIAPI TimedBlt(uefi::GraphicsOutputProtocol* self, uefi::BltPixel* buffer,
                       uefi::BltOperation operation, size_t source_x, size_t source_y, size_t to_x,
                       size_t to_y, size_t columns, size_t rows, size_t row_bytes) {
  const Status status =
      display_blt(self, buffer, operation, source_x, source_y, to_x, to_y, columns, rows, row_bytes);
  last_blt_end = std::chrono::steady_clock::now();
  return status;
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
  // The firmware reads the pointer from the protocol at each call.
  display_blt = machine.display.Blt;
  const ScopedValue timed(machine.display.Blt, &TimedBlt);
  double shown = 0;
  const double start = Clock();
  input();
  for (int quiet = 0; quiet < kQuietPasses; ++quiet) {
    last_blt_end.reset();
    sim::RunFor({});
    if (!last_blt_end) continue;
    // The pass goes on after its last Blt, for so short a time that the thread is hardly ever preempted.
    const double end = Clock();
    const std::chrono::duration<double> after = std::chrono::steady_clock::now() - *last_blt_end;
    shown = std::max(start, end - after.count());
    quiet = -1;
  }
  Check(shown != 0, "the input changes the screen");
  return shown - start;
}

double MedianOf(int runs, const std::function<double(int)>& measure) {
  std::vector<double> results;
  results.reserve(runs);
  for (int run = 0; run < runs; ++run) results.push_back(measure(run));
  std::ranges::sort(results);
  return results[runs / 2];
}

double MedianCopies(int runs, const std::function<double(int)>& measure) {
  const double seconds = MedianOf(runs, measure);
  return seconds / SecondsPerCopy();
}

}  // namespace foyer::bench
