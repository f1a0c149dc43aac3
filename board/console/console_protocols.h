// What Foyer needs of a console and the platform lacks.
#pragma once

#include "platform/support/result.h"

namespace foyer::board {

// Installs Console Control and the key-code protocol, and selects 1024 x 768 with 100 x 31 characters.
Status InstallConsoleProtocols();

}  // namespace foyer::board
