// The list of the settings that the user changed, before a save and from the last one.
#pragma once

#include <string>
#include <vector>

#include "platform/support/variables.h"

namespace foyer {

inline constexpr Guid FrontEndVariableGuid = "4034591C-48EA-4CDC-864F-E7CB61CFD0F2"_guid;

// Terminated texts, one after the other: a time stamp, then a line for each change.
inline constexpr VariableName kBiosEventLogVariable{u"BiosEventLog", FrontEndVariableGuid};

// Remembers the live values as the old ones. Only the first call in a boot does anything.
void TakeChangeLogSnapshot();

// What the platform reports in `variable` is nobody's change: the snapshot takes its live value.
void FollowReportedValue(const VariableName& variable);

// "prompt [old]->[new]" for each setting that differs from the snapshot.
std::vector<std::u16string> CollectChangeLog();

// With no lines, the earlier log stays.
void StoreChangeLog(const std::vector<std::u16string>& lines);
std::vector<std::u16string> ReadStoredChangeLog();

}  // namespace foyer
