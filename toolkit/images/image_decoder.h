// Chooses the decoder for a picture file.
#pragma once

#include "platform/support/result.h"
#include "toolkit/graphics/bitmap.h"

namespace foyer {

using ImageDecoder = Result<Bitmap> (*)(ByteSpan file);

// By the file's first bytes: PNG, JPEG, and BMP for anything else.
ImageDecoder ImageDecoderFactory(ByteSpan file);

inline Result<Bitmap> DecodeImage(ByteSpan file) { return ImageDecoderFactory(file)(file); }

}  // namespace foyer
