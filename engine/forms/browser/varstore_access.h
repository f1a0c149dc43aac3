// Reads and writes varstores that live behind HII configuration strings, and values kept in the clock.
#pragma once

#include "engine/data/setup_tables.h"

namespace foyer {

// "GUID=...&NAME=...&PATH=..."
Result<std::u16string> GetVarstoreConfigHeader(const SetupVariableRecord& record);

// Gives `width` bytes. A name/value variable has no offsets.
Result<PoolBuffer> ExtractVarstoreValue(const SetupVariableRecord& record, size_t offset, size_t width);
// Writes the whole variable.
Status RouteVarstoreValue(const SetupVariableRecord& record, ByteSpan value);

// Sends the configuration string of an action, when it has one.
Status RouteActionConfig(const SetupControlRecord& control);

// From and to the clock, the wake-up alarm or the live cache, as the question says. A field that is out of
// range leaves the cached one as it is.
Result<uefi::Time> GetDateTimeValue(const SetupControlRecord& control);
Status SetDateTimeValue(const SetupControlRecord& control, const uefi::Time& time);

// Brings the control's bytes in the live cache up to date with storage.
Status RefreshControlFromVariable(const SetupControlRecord& control);

}  // namespace foyer
