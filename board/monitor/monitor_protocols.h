// Offers the board's sensors, fans, processor and memory to the driver and to the board's own monitor page.
#pragma once

#include "platform/support/result.h"

namespace foyer::board {

// Runs once the settings are stored.
Status InstallMonitorProtocols();

}  // namespace foyer::board
