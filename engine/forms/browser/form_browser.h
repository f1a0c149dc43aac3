// The engine as the platform's form browser.
#pragma once

#include "platform/support/services.h"
#include "platform/uefi/hii_config.h"

namespace foyer {

// The engine's own interface, for its entry to install.
uefi::FormBrowser2Protocol& EngineFormBrowser();

// Uninstalls the first form browser that it finds, be it the engine's.
void RemoveForeignFormBrowser();

}  // namespace foyer
