// The way into the update utility, which is EnterVyFlash, and the way out.
#pragma once

#include "frontend/bridge/update_calls.h"

namespace foyer {

// Asks, and goes back to the page that the utility was opened from. Where the machine started into the
// utility there is none, and it resets.
void ConfirmLeaveVyFlash();

}  // namespace foyer
