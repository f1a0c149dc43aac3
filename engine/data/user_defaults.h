// The user's own set of defaults: a snapshot of the live cache, kept in a setup variable.
#pragma once

#include "platform/support/result.h"

namespace foyer {

// Stores the snapshot at once. When that fails, the earlier one stays.
Status SaveVarSnapshot();

// Copies the snapshot, as far as it is sound, into the live cache and asks for a reset.
void RestoreVarSnapshot();

}  // namespace foyer
