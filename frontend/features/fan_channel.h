// Programs one channel of the monitor chip, so that a fan follows a curve by itself.
#pragma once

#include "platform/protocols/fan_curve.h"

namespace foyer {

// Each does nothing without HwMonitorIoProtocol. `mode` counts, not the record's own.
void FanWriteCpuChannel(const FanCurveRecord& record, FanMode mode);
void FanWriteChassisChannel(const FanCurveRecord& record, FanMode mode, bool fan_off);

}  // namespace foyer
