// Draws pictures on the graphics screen during POST, and keeps the box around those of the logo.
#pragma once

#include "engine/images/blt_image.h"
#include "platform/protocols/post_manager.h"

namespace foyer {

struct ImagePosition {
  Placement placement = Placement::kTopLeft;
  intptr_t x = 0;
  intptr_t y = 0;
};

// While the logo is drawn in this mode, its pictures are scaled to 40 % of the screen.
inline bool NativeLogoMode = false;

// 0 while no logo is being drawn, else 1 more than the pictures in its box so far.
inline size_t LogoDrawing = 0;

struct ScreenArea {
  size_t left = 0;
  size_t top = 0;
  Resolution size;
};
ScreenArea LogoBoundingBox();

enum class SwitchMode : bool { kNever, kToFit };

// Decodes a BMP or JPEG and gives its size. A picture larger than the screen is left out, which is no error.
Result<Resolution> DrawImageAt(ByteSpan file, ImagePosition position, SwitchMode switch_mode);

// Crops what lies outside the screen.
void BlitAtPlacement(BltImage& image, ImagePosition position);

}  // namespace foyer
