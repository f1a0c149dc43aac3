// The firmware update from the internet.
#pragma once

namespace foyer {

// Shows the internet update page. Where the platform's network stack is off, it first offers to switch that
// on, which restarts the machine into the update utility.
void EnterNetUpdate();

// Whether the connection to the update server is up.
bool IsUpdateServerConnected();

}  // namespace foyer
