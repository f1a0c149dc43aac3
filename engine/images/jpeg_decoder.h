// The baseline JPEG decoder of the boot logo.
#pragma once

#include "engine/images/blt_image.h"

namespace foyer {

// kUnsupported for a file that is damaged or that JpegParseMarkers does not take.
Result<BltImage> DecodeJpegToBlt(ByteSpan file);

}  // namespace foyer
