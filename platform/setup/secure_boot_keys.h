// What each Secure Boot key variable holds, in the form that "SecureVarPresent" stores. The platform states
// it at every start, and setup again whenever the keys may have changed, so that the Secure Boot page tells
// the truth.
#pragma once

#include <array>

#include "platform/support/result.h"

namespace foyer {

enum class KeyStatus : uint8_t { kAbsent, kPresent, kDefault, kDefaultAndMore, kTestKey };

// For dbx, dbt, dbr, db, KEK and PK, in that order.
using KeyStatuses = std::array<KeyStatus, 6>;

// Works them out from the key variables and stores them in "SecureVarPresent". When one of the variables is
// not a list of signatures, nobody can say what is enrolled: nothing is stored and the error is given.
Result<KeyStatuses> StoreKeyStatuses();

}  // namespace foyer
