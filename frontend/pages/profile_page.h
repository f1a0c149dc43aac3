// The page that loads and saves the settings as files on a USB drive.
#pragma once

#include "platform/protocols/setup_interface.h"
#include "platform/support/result.h"

namespace foyer {

// Returns when the user has left it. `callback` makes and judges the files. kLoadError without a USB drive.
Status ShowOcProfilePage(ProfileCallbackFunction* callback);

}  // namespace foyer
