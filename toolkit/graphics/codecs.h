// The picture formats that Skia decodes for us.
#pragma once

#include "platform/support/result.h"
#include "toolkit/graphics/bitmap.h"

namespace foyer {

// Decoders refuse a picture that is wider or higher.
inline constexpr int kMaxPictureSide = 4096;

// A damaged or incomplete file fails. A picture without transparency gives an opaque bitmap.
Result<Bitmap> DecodePngFile(ByteSpan file);
Result<Bitmap> DecodeBmpFile(ByteSpan file);

}  // namespace foyer
