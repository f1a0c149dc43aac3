// Memory, stack and flash.
#include <lzma.h>

#include <algorithm>
#include <ranges>

#include "bench/heap.h"
#include "bench/report.h"
#include "bench/scenarios.h"
#include "frontend/bridge/engine_pages.h"
#include "frontend/pages/advanced_navigation.h"
#include "tests/sim/machine.h"
#include "tests/sim/paths.h"
#include "tools/common/tool.h"

namespace foyer::bench {
namespace {

using namespace std::chrono_literals;
using sim::Key;

constexpr double kKibibyte = 1 << 10;
constexpr double kMebibyte = 1 << 20;

// As firmware code, so that its stack counts.
void ShowPage(sim::Machine& machine, PageIndex page) {
  machine.Run([page] { ShowAdvancedPage(page); });
  machine.Wait(10ms);
}

// Key help, defaults, saving, favourites, fan control, and the easy mode with its boot menu.
void VisitFunctionKeys(sim::Machine& machine) {
  for (const Key key : {Key::kF1, Key::kEscape, Key::kF5, Key::kEscape, Key::kF10, Key::kEscape, Key::kF3,
                        Key::kEscape, Key::kF6, Key::kEscape, Key::kF7, Key::kF8, Key::kEscape, Key::kF7})
    machine.Press(key);
  Check(machine.Shows(u"Advanced Mode"), "the tour ends in the advanced mode");
}

}  // namespace

void MeasureMemory() {
  constexpr size_t kSwitches = 1000;
  sim::Machine machine;
  machine.PowerOn();
  // What is held by now is nearly all the simulator's own.
  const size_t before_setup = Heap.peak_bytes = Heap.bytes;
  machine.EnterSetup();
  VisitFunctionKeys(machine);

  std::vector<PageIndex> pages;
  for (const SetupPageRecord& page : Tables().pages) {
    if (IsPageShown(page)) pages.push_back(page.index);
  }
  // Each round starts at the same time of day: a digit that the clock shows for the first time is one more
  // glyph.
  const auto round = [&] {
    constexpr uefi::Time kNoon{.year = 2026, .month = 1, .day = 1, .hour = 12};
    Runtime().SetTime(&kNoon);
    for (const PageIndex page : pages) ShowPage(machine, page);
    return Heap.bytes;
  };
  // The texts held at the end of a round, such as the readings and the focused row's help, differ in length
  // from round to round; a leak stays in every round after it. So the figure is the least of the second half
  // of the rounds.
  std::vector<size_t> after_rounds;
  after_rounds.reserve(kSwitches / pages.size() + 1);  // Before the first round, so that it does not count.
  const size_t after_first_round = round();
  for (size_t switches = 0; switches < kSwitches; switches += pages.size()) after_rounds.push_back(round());
  const size_t after_last_rounds = std::ranges::min(after_rounds | std::views::drop(after_rounds.size() / 2));

  Report({"peak pool memory in setup", "MiB", 48, 24}, (Heap.peak_bytes - before_setup) / kMebibyte);
  Report({"growth over 1,000 page switches", "bytes", 0}, double(after_last_rounds) - after_first_round);
  Report({"deepest stack", "KiB", 64}, sim::DeepestStack() / kKibibyte);
}

void MeasureVolume() {
  const Bytes volume = tools::ReadFile(sim::SourcePath("build/firmware/foyer.fv"));
  Bytes packed(lzma_stream_buffer_bound(volume.size()));
  size_t size = 0;
  Check(lzma_easy_buffer_encode(LZMA_PRESET_DEFAULT, LZMA_CHECK_NONE, nullptr, volume.data(), volume.size(),
                                packed.data(), &size, packed.size()) == LZMA_OK,
        "the volume is packed");
  Report({"foyer.fv under LZMA", "MiB", 3, 2}, size / kMebibyte);
}

}  // namespace foyer::bench
