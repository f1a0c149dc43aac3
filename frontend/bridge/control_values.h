// What a widget shows of an engine control: its texts, its value, its limits and its state.
#pragma once

#include "engine/data/control_edits.h"
#include "toolkit/views/typed_value.h"
#include "toolkit/views/widget.h"

namespace foyer {

// Hidden when it is suppressed; disabled when it is greyed out or read-only.
WidgetState ComputeConditionState(const SetupControlRecord& control);

// kNone for the kinds that have no value widget.
ValueType ControlValueType(const SetupControlRecord& control);
ValueDisplayFormat ControlDisplayFormat(const SetupControlRecord& control);

// A one-of gives the index of its option. When its value matches none, the default option, or else the
// smallest, is written into the live cache.
Value GetItemValue(const SetupControlRecord& control);
BoundData BuildBoundData(const SetupControlRecord& control);

}  // namespace foyer
