// What the internet update needs of the network and the platform's own stack lacks.
#pragma once

#include "platform/support/result.h"

namespace foyer::board {

// Gives each adapter the older IPv4 Config protocol as it appears, and starts carrying IPv4 inside PPPoE when
// Foyer reports a session.
Status InstallNetworkSupport();

}  // namespace foyer::board
