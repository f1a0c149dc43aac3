// Modes of the graphics screen, and copies of it. All do nothing without EngineGraphicsOutput.
#pragma once

#include <optional>

#include "engine/images/blt_image.h"

namespace foyer {

// Zero without a graphics output.
Resolution GetGopResolution();

// The size of every mode, by number; nothing for a mode that cannot be queried.
std::vector<std::optional<Resolution>> ListGopModes(uefi::GraphicsOutputProtocol& output);

// Sets the closest mode; of equally close ones, the last.
void SelectGopMode(Resolution wanted);

// Sets the first mode of that width, which is the width of setup's layout.
Status SetGraphicsModeWidth1024(uefi::GraphicsOutputProtocol& output);

// The screen's size when the logo was drawn; zero when none was.
inline Resolution LogoResolution;

// Goes back to that size when the screen has another.
void RestoreLogoGopMode();

Result<BltImage> ReadScreenArea(size_t left, size_t top, Resolution size);
Result<BltImage> SaveGopScreen();
void WriteScreen(BltImage& screen);
// Also puts back the mode that the copy was taken in.
void RestoreGopScreen(BltImage& screen);

}  // namespace foyer
