// Offers setup when the last start failed on the user's settings.
#pragma once

namespace foyer {

// Sets EnterSetupFlag when the user takes the offer. Does nothing without the board's two protocols.
void CheckSettingsFailure();

}  // namespace foyer
