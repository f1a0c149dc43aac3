// From an update file in memory to the reset after it was flashed, with every question and message on the
// way.
#pragma once

#include <string_view>

#include "platform/support/bytes.h"

namespace foyer {

// Checks the file, asks "Do you really want to update BIOS?", flashes with the storage page in sight, and
// resets. Returns when the file is refused, the answer is No or the flash fails; the user has been told by
// then. `first_line`, if any, stands above the image's model, version and date in the question.
void OfferUpdate(ByteSpan file, std::u16string_view first_line = {});

}  // namespace foyer
