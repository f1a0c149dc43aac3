// What a save would change in storage. The save and the list of changes that setup shows both go by it.
#pragma once

#include <vector>

#include "engine/data/variable_cache.h"

namespace foyer {

// A variable whose live value differs from the one storage holds. Both are in the live cache's form, in which
// the orders hold the disabled marker in the places of inactive options and disabled devices.
struct PendingChange {
  VariableIndex index;
  Bytes stored;
  Bytes saved;
};

// In index order. The language is stored as soon as it is chosen and so is never in it; nor are counters,
// scratch values and the variables that setup only reads.
std::vector<PendingChange> PendingChanges();

// What storage holds, as a rebuild of the live cache would take it: a variable that storage lacks has its
// standard default.
Bytes StoredValue(VariableIndex index);

}  // namespace foyer
