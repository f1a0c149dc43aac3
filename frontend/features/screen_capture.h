// F12 saves a picture of the screen on a USB drive.
#pragma once

namespace foyer {

// Works over any page or box, which is back unchanged afterwards.
void OnScreenCaptureKey();

}  // namespace foyer
