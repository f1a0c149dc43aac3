// Uncompressed BMP files.
#pragma once

#include "engine/images/blt_image.h"

namespace foyer {

// Takes 1, 4, 8, 24 and 32 bits per pixel, bottom row first. Anything else, or damaged, is kUnsupported.
Result<BltImage> DecodeBmpToBlt(ByteSpan file);

// With 24 bits per pixel.
Result<PoolBuffer> EncodeBmp(const BltImage& image);

}  // namespace foyer
