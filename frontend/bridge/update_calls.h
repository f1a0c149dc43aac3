// The one call that the front end makes up into the firmware update.
#pragma once

namespace foyer {

// Opens the update utility. In the boot mode for a flash update it first flashes the capsule.
void EnterVyFlash();

}  // namespace foyer
