#include "frontend/bridge/timed_refresh.h"

#include <algorithm>

#include "engine/forms/browser/callbacks.h"
#include "engine/forms/browser/varstore_access.h"
#include "engine/forms/special_controls.h"
#include "frontend/bridge/engine_pages.h"
#include "frontend/bridge/page_binding.h"
#include "frontend/bridge/pointer_adapter.h"
#include "toolkit/runtime/front_end_calls.h"

namespace foyer {
namespace {

constexpr uint8_t kReadingPeriod = 3;
// A control's refresh interval, in these units, gives the seconds between its refreshes.
constexpr uint8_t kClockIntervalUnit = 5;
constexpr uint8_t kIntervalUnit = 10;

// A sensor of the monitor page: its driver rewrites the text of its option whenever it is called.
bool IsSensorReading(const SetupControlRecord& control) {
  const SetupPageRecord* page = GetPageRecord(control.page);
  return control.kind == ControlKind::kOneOf && control.flags.interactive &&
         control.flags.refresh_interval == 0 && page && IsBoardForm(*page, BoardForm::kMonitor);
}

uint8_t RefreshPeriod(const SetupControlRecord& control) {
  if (IsSensorReading(control)) return kReadingPeriod;
  const uint8_t interval = control.flags.refresh_interval;
  if (control.kind == ControlKind::kAction) return interval;
  const bool is_clock = control.kind == ControlKind::kDate || control.kind == ControlKind::kTime;
  return interval / (is_clock ? kClockIntervalUnit : kIntervalUnit);
}

bool IsDue(uint8_t& countdown, uint8_t period) {
  if (countdown == 0) return false;
  --countdown;
  if (countdown != 0) return false;
  countdown = period;
  return true;
}

void RereadControl(const SetupControlRecord& control) {
  if (IsSensorReading(control)) {
    if (IsPointerActive()) return;
    SnapshotOldValue(&control);
    IgnoreStatus(CallControlCallback(control, ControlEvent::kChanging));
    return;
  }
  if (control.kind == ControlKind::kAction && control.flags.interactive &&
      GetEnclosingSuppressIfValue(control) == kLivePromptValue)
    IgnoreStatus(CallControlCallbackPrompt(control));
  IgnoreStatus(RefreshControlFromVariable(control));
}

void RefreshMemoryCells(const ControlRow& row) {
  if (IsPointerActive()) return;
  for (const NodeRef& cell : row.memory_cells) {
    if (cell && cell->view() && cell->view()->IsOnScreen()) RefreshPage(*cell);
  }
}

}  // namespace

void ArmTimedRefresh(ControlRow& row) {
  row.refresh_countdown = RefreshPeriod(row.control());
  row.cell_countdown = row.memory_cells.empty() ? 0 : kReadingPeriod;
}

void RefreshTimedNodes(std::span<const SharedRow> shown_rows) {
  if (!TimedRefreshAllowed || std::ranges::any_of(shown_rows, &ControlRow::picker_open)) return;

  std::vector<SharedRow> due;  // A driver's callback may lead to another page.
  for (const SharedRow& row : shown_rows) {
    if (IsDue(row->cell_countdown, kReadingPeriod)) RefreshMemoryCells(*row);
    if (row->refresh_countdown != 0 && IsDue(row->refresh_countdown, RefreshPeriod(row->control())))
      due.push_back(row);
  }
  for (const SharedRow& row : due) {
    RereadControl(*SharedControl(row->shown.control));
    if (row->node) RefreshPage(*row->node);
  }
}

}  // namespace foyer
