// Memory, stack and flash.
#include <lzma.h>

#include <algorithm>

#include "bench/heap.h"
#include "bench/report.h"
#include "bench/scenarios.h"
#include "frontend/bridge/engine_pages.h"
#include "frontend/pages/advanced_navigation.h"
#include "tests/sim/long_forms.h"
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
    Check(Runtime().SetTime(&kNoon) == Status::kSuccess, "the clock is set");
    for (const PageIndex page : pages) ShowPage(machine, page);
  };
  // Each round is a stage of the heap. What a round rightly keeps, such as the readings and the focused row's
  // help, is made again in every later one, and the old is freed; so whatever the rounds between the first
  // and the last still hold is growth. Unlike a sum of all that is live, this cannot be evened out by a text
  // that got shorter, nor raised by one that is longer for a while.
  const uint32_t rounds = std::max<uint32_t>(3, kSwitches / pages.size() + 1);
  for (uint32_t stage = 1; stage <= rounds; ++stage) {
    BeginHeapStage(stage);
    round();
  }
  const StageHoldings kept = LiveFromStages(2, rounds - 1);

  Report({"peak pool memory in setup", "MiB", 24, 16}, (Heap.peak_bytes - before_setup) / kMebibyte);
  Report({"growth over 1,000 page switches", "bytes", 0}, kept.bytes);
  Report({"deepest stack", "KiB", 64}, sim::DeepestStack() / kKibibyte);
}

void MeasureLongPages() {
  constexpr int kPages = 20, kRows = 1000;
  sim::Machine machine;
  Check(machine.StartDriver() == Status::kSuccess, "the driver starts");
  sim::FormsDriver driver;
  sim::PublishLongForms(driver, std::vector(kPages, kRows));
  const size_t before_setup = Heap.bytes;
  machine.EnterSetup();

  // Each page is shown from the main tab. A page that was hidden gives its widgets back at the next switch
  // (it may still fade out), so the tab is opened twice, for none to hold any.
  std::vector<double> page_bytes;
  for (uefi::FormId form = 1; form <= kPages; ++form) {
    for (int twice = 0; twice < 2; ++twice) {
      OpenMenuTab(FindFormById(BoardForm::kMain)->index);
      machine.Wait(100ms);
    }
    const SetupPageRecord* page = FindFormByIdAndGuid(form, driver.guid());
    Check(page, "the long form is there");
    const size_t before = Heap.bytes;
    ShowPage(machine, page->index);
    Check(machine.Shows(u"Setting Number 10"), "the long form is shown");
    page_bytes.push_back(double(Heap.bytes) - before);
  }
  std::ranges::sort(page_bytes);
  Report({"memory of a shown page of 1,000 rows", "MiB", 4, 1.4}, page_bytes[kPages / 2] / kMebibyte);
  Report({"pool memory after 20 pages of 1,000 rows", "MiB", 48, 24},
         (Heap.bytes - before_setup) / kMebibyte);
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
