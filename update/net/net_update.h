// The firmware update from the internet.
#pragma once

namespace foyer {

// True when the platform's network stack is on. Otherwise offers to switch it on, which restarts the machine
// into the update utility.
bool EnsureNetworkStack();

// Asks how to connect, unless the connection is still up, and goes on from there to the offer of an update.
void EnterNetUpdate();

}  // namespace foyer
