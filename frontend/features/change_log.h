// The list of the settings that the user changed, before a save and from the last one.
#pragma once

#include <string>
#include <vector>

#include "platform/setup/variables.h"
#include "platform/support/variables.h"

namespace foyer {

inline constexpr Guid FrontEndVariableGuid = "4034591C-48EA-4CDC-864F-E7CB61CFD0F2"_guid;

// Terminated texts, one after the other: a time stamp, then a line for each change.
inline constexpr VariableName kBiosEventLogVariable{u"BiosEventLog", FrontEndVariableGuid};

// A setting that a save would change: its live value differs from the stored one.
struct LoggedChange {
  VariableIndex variable;
  size_t offset;
  Bytes saved;
  // "name [old]->[new]". The name is the question's prompt; for a question without one, the title of the
  // panel that shows its setting, or else the variable and the byte.
  std::u16string line;
};
std::vector<LoggedChange> CollectChanges();
std::vector<std::u16string> CollectChangeLog();  // Their lines.

// After a save, the lines of those that storage holds now. A driver may take a value and keep another.
std::vector<std::u16string> KeptChanges(const std::vector<LoggedChange>& changes);

// With no lines, the earlier log stays, unless it is damaged.
void StoreChangeLog(const std::vector<std::u16string>& lines);
// Other programs can write the variable: one that holds anything but terminated texts of this system's
// characters has no records. The lines without a name that earlier versions wrote are left out.
std::vector<std::u16string> ReadStoredChangeLog();

}  // namespace foyer
