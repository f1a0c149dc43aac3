// Asks at POST for the passwords of locked drives.
#pragma once

namespace foyer {

// Watches for drives from now on, those already there included. Shows no prompt itself, so it gives false.
bool ArmHddSecurityNotify();

// Tells the drives that a boot is about to start. Once one has accepted that, no drive is asked for again.
void UnlockHddSecurityDrives();

}  // namespace foyer
