// The default encoding of stored passwords.
#pragma once

#include <span>

namespace foyer {

// Replaces a password, zero-padded to the size of its field, by a one-way digest of the same size. The case
// of a-z makes no difference. The first character of the result is not 0 and cannot be typed, so the field
// counts as set and never equals an entry as it was typed.
void ScramblePassword(std::span<char16_t> password);

}  // namespace foyer
