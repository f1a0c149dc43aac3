// The page on which the user chooses how each fan follows the temperature.
#pragma once

namespace foyer {

// A mode and a control type take effect at once, a manual curve with Apply. Leaving undoes nothing.
void OpenFanPage();
// Only from the advanced mode and the easy mode.
void OpenFanPageKey();

}  // namespace foyer
