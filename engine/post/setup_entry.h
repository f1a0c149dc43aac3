// The way from POST into setup.
#pragma once

#include "platform/support/result.h"

namespace foyer {

// Asks for the setup password and tells other drivers. Does nothing after its first run.
void PrepareEnterSetup();

// Runs the graphical setup until the user leaves it.
Status RunSetupUi();

// Puts the version and the year into the two banner strings, in every language.
void FormatBannerStrings();

}  // namespace foyer
