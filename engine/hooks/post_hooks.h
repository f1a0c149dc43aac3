// The board's functions for the hooks of start-up, POST and reset.
#pragma once

namespace foyer {

void ApplyPostStartDefaults();

// Resets the machine when a driver asked for it.
void RunPendingReset();

// Tells other drivers that there is a keyboard, now or as soon as there is one.
void SignalConInReady();

void ClearCmos84Bit1();

}  // namespace foyer
