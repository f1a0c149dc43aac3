// A driver's side of the form browser.
#pragma once

#include "platform/support/variables.h"

namespace foyer {

// Writes a whole varstore into the browser's copy of it. Works only inside a call from the browser.
Status PushBrowserData(ByteSpan value, const VariableName& varstore);

}  // namespace foyer
