// Asks at POST for the passwords of locked drives.
#pragma once

#include <cstdint>

namespace foyer {

// "IDESecDev" as this boot makes it, with no drive selected. Only the drives found on this boot count: one
// that is stored already, by an operating system say, is replaced whatever its attributes.
void PublishDriveCount(uint16_t count);

// Watches for drives from now on, those already there included. Shows no prompt itself, so it gives false.
bool ArmHddSecurityNotify();

// Tells the drives that a boot is about to start. Once one has accepted that, no drive is asked for again.
void UnlockHddSecurityDrives();

}  // namespace foyer
