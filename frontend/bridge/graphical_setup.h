// One entry into the graphical setup, from the choice of a screen mode to the reset that may end it.
#pragma once

#include "platform/support/result.h"

namespace foyer {

// kNotFound without a graphics output or a pointer device: there is no text-mode fallback.
Status RunGraphicalSetup();

// PrepareEnterSetup, which may ask for a password in text mode, and the way back to setup's own screen.
void PrepareEnterSetupOnScreen();

}  // namespace foyer
