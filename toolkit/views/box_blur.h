// The blur behind a view.
#pragma once

#include "toolkit/graphics/bitmap.h"

namespace foyer {

// Replaces each pixel by the opaque mean of the 21 x 21 around it, rows first. The edges repeat outwards.
void BoxBlur21(Bitmap& bitmap);

}  // namespace foyer
