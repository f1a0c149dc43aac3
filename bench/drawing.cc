// How long the user waits for a picture.
#include "bench/heap.h"
#include "bench/measure.h"
#include "bench/report.h"
#include "bench/scenarios.h"
#include "frontend/bridge/engine_pages.h"
#include "frontend/pages/advanced_navigation.h"
#include "tests/sim/long_forms.h"
#include "toolkit/runtime/screen_manager.h"

namespace foyer::bench {
namespace {

using namespace std::chrono_literals;
using sim::Key;

// An odd count, so that the median is a run that took place, with as many on either side: of 101
// sorted results MedianOf takes the one at index 50.
constexpr int kRuns = 101;

// The content of the list that has the focus.
CView& ScrolledContent() {
  CView* view = GetFocusManager().Find(FocusKind::kCurrent);
  // Climbs from the focused view to the first one that is over 100 taller than a parent that clips
  // it. MeasureFrames needs that margin for its scrolling. A climb past the root leaves null,
  // which ends the scenario at the Check.
  while (view && !(view->GetParent() && view->GetParent()->GetClipsChildren() &&
                   view->GetHeight() > view->GetParent()->GetHeight() + 100))
    view = view->GetParent();
  Check(view, "the page scrolls");
  return *view;
}

// Most passes fall between the ticks of the clock and the monitor panel.
void MeasureIdlePasses(sim::Machine& machine) {
  const auto per_pass = [](const std::function<size_t()>& count) {
    return MedianOf(kRuns, [&](int) {
      const size_t before = count();
      sim::RunFor({});
      return count() - before;
    });
  };
  Report({"idle pass", "Blts", 0}, per_pass([&] { return machine.display.blt_count(); }));
  Report({"idle pass", "allocs", 0}, per_pass([] { return Heap.allocations; }));
}

}  // namespace

void MeasureFrames() {
  sim::Machine machine;
  machine.EnterSetup();
  OpenMenuTab(FindFormById(BoardForm::kTweaker)->index);
  machine.Wait(1s);
  MeasureIdlePasses(machine);

  // Runs 0 to 3 press down and runs 4 to 7 press up, so the focus stays within a few rows of where
  // it began. A press that changed nothing on the screen would fail the scenario in
  // SecondsUntilShown.
  Report({"focus moves one row, help line included", "copies", 6, 0.8}, MedianCopies(kRuns, [&](int run) {
           return SecondsUntilShown(machine,
                                    [&] { machine.keyboard.Press(run % 8 < 4 ? Key::kDown : Key::kUp); });
         }));

  constexpr int kStep = 10, kSteps = 10;
  CView& content = ScrolledContent();
  // Runs 0 to 9 move the content by -10 each and runs 10 to 19 by +10, so it travels 100 and comes
  // back. That is within the overflow that ScrolledContent asks for, and the position differs
  // after every run, so there is something to draw.
  Report({"one frame of scrolling", "copies", 15, 5}, MedianCopies(kRuns, [&](int run) {
           return SecondsUntilShown(
               machine, [&] { content.SetY(content.GetY() + (run / kSteps % 2 ? kStep : -kStep)); });
         }));

  Report({"whole screen composited again", "copies", 15, 6}, MedianCopies(kRuns, [&](int) {
           return SecondsUntilShown(machine, [] { GetScreenManager().InvalidateAll(); });
         }));
}

void MeasureFirstShows() {
  constexpr int kPagesOfEachLength = 7;
  std::vector<int> lengths;
  // Form ids start at 1, so ids 1 to 7 have 20 rows, 8 to 14 have 100, and 15 to 21 have 1,000.
  for (const int rows : {20, 100, 1000}) lengths.insert(lengths.end(), kPagesOfEachLength, rows);
  sim::Machine machine;
  Check(machine.StartDriver() == Status::kSuccess, "the driver starts");
  sim::FormsDriver driver;
  sim::PublishLongForms(driver, lengths);
  machine.EnterSetup();

  uefi::FormId form = 0;
  // Each call uses up the next seven ids through `form`, so the calls must follow the order of
  // `lengths`. Going back to the main tab is left out of the time.
  const auto show_next_pages = [&] {
    return MedianCopies(kPagesOfEachLength, [&](int) {
      OpenMenuTab(FindFormById(BoardForm::kMain)->index);
      machine.Wait(100ms);
      const SetupPageRecord* page = FindFormByIdAndGuid(++form, driver.guid());
      Check(page, "the long form is there");
      const double seconds = SecondsUntilShown(machine, [&] { ShowAdvancedPage(page->index); });
      Check(machine.Shows(u"Setting Number 10"), "the long form is shown");
      return seconds;
    });
  };
  Report({"first show of a page of 20 rows", "copies", 100, 15}, show_next_pages());
  // As operands of one division the two calls could run in either order, and the lengths would be
  // swapped.
  const double hundred = show_next_pages();
  const double thousand = show_next_pages();
  Report({"first show of a page of 1,000 rows", "copies", 1500, 600}, thousand);
  Report({"  against that of 100 rows", "times", 12}, thousand / hundred);
}

// Only the first entry of a boot has cold caches, so there is one run.
void MeasureSetupEntry() {
  sim::Machine machine;
  machine.PowerOn();
  // Setup counts as shown once a view has the focus and no screen update is pending.
  const auto enter = [&] {
    machine.keyboard.Press(Key::kDelete);
    sim::RunUntil(10s, [] {
      return GetFocusManager().Find(FocusKind::kCurrent) && !GetScreenManager().update_pending();
    });
  };
  Report({"DEL to the first setup frame", "copies", 1000, 300},
         MedianCopies(1, [&](int) { return SecondsOf(enter); }));
  Check(machine.Shows(u"System Information"), "setup is shown");
}

}  // namespace foyer::bench
