// The stored tables that no question shows but that steer the board or setup's pages. NVRAM holds what an
// interrupted write or another program left, so each table has one rule that the driver and the board both
// hold a stored value to. One that fails it gives way to the board's default table.
#pragma once

#include <algorithm>

#include "platform/setup/fan_settings.h"
#include "platform/support/byte_reader.h"

namespace foyer {

struct StoredTable {
  VariableName variable;
  bool (*sound)(ByteSpan stored);  // Whether anyone may follow it: of its size, and by its rule.
};

inline constexpr StoredTable kStoredTables[] = {
    {kFanConfigVariable,
     [](ByteSpan stored) {
       const Result<FanConfig> table = ReadAt<FanConfig>(stored);
       return stored.size() == sizeof(FanConfig) && table && IsFollowable(*table, StoredDutyFloors());
     }},
};

// Null for a variable that is no such table.
inline const StoredTable* FindStoredTable(const VariableName& variable) {
  const auto same = [&](const StoredTable& table) {
    return table.variable.vendor == variable.vendor &&
           std::u16string_view(table.variable.name) == std::u16string_view(variable.name);
  };
  const auto* found = std::ranges::find_if(kStoredTables, same);
  return found == std::end(kStoredTables) ? nullptr : found;
}

}  // namespace foyer
