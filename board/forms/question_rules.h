// What the questions of a forms package take in a stored variable. NVRAM holds what an interrupted write or
// another program left, so the board reads the questions from the package that setup shows and applies a
// stored value only where setup would show it.
#pragma once

#include "platform/support/bytes.h"
#include "platform/support/variables.h"

namespace foyer::board {

// `defaults` with the stored value of each field that a question on it takes: an option of a one-of, 0 or 1
// for a checkbox, a number in range and on its steps, a text of as many characters as it allows and of
// storable ones (`IsStorableText`), up to its terminator or to the end of a field that it fills. A field that
// no question edits keeps its default. A value of another size than `defaults`, or a package that cannot be
// read, gives `defaults`.
Bytes KeepAllowedValues(ByteSpan package_list, const VariableName& variable, ByteSpan stored,
                        ByteSpan defaults);

}  // namespace foyer::board
