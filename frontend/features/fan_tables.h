// The curves of the two fans: built from the board's variables, published to other drivers, and applied.
#pragma once

#include "platform/protocols/fan_curve.h"

namespace foyer {

// The record of the control type in use. It lives as long as the driver.
const FanCurveRecord& ActiveFanRecord(FanType fan);

// Builds every record afresh from the live cache, and publishes them in FanMonitorTableProtocol: installed
// on a handle of its own at the first call, reinstalled there at each later one. Without the two varstores
// the records stay as they are.
void LoadFanMonitorTables();

// Makes the record of that control type the active one. The chassis header is switched to match.
void SelectFanRecord(FanType fan, uint32_t control_type);

// Stores the choice in the live cache and programs the chip at once. `manual` counts in manual mode only.
void ApplyFanSetting(FanType fan, FanMode mode, const FanCurve& manual, uint32_t control_type, bool fan_off);

}  // namespace foyer
