// The calls that the front end makes up into the firmware update.
#pragma once

namespace foyer {

// Opens the update utility. In the boot mode for a flash update it first flashes the capsule.
void EnterVyFlash();

// Before a reset: ends the internet update's connection, which otherwise stays up between visits to the
// utility, so that its peers do not keep a session for a machine that has gone.
void EndNetConnection();

}  // namespace foyer
