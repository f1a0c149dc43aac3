// The two POST screens: the quiet-boot logo, and the text screen with its small logo.
#pragma once

namespace foyer {

void ShowBootLogo();
void ShowSetupHintImage();

void DrawPostLogo();

// Wipes the graphics screen and tells the operating system that the logo is gone.
void HideBootLogo();

// Selects the display's own resolution, or 1024 x 768.
void SetNativeGopMode();

}  // namespace foyer
