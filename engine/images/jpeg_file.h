// The segments of a JPEG file that the logo decoder needs.
#pragma once

#include <array>

#include "engine/images/blt_image.h"
#include "engine/images/jpeg_math.h"

namespace foyer {

struct JpegTables {
  ByteSpan quantisation;  // 64 entries in zig-zag order.
  std::vector<JpegHuffmanCode> dc;
  std::vector<JpegHuffmanCode> ac;
};

// Refers to the file's bytes.
struct JpegFile {
  Resolution size;
  bool subsampled = false;  // One chroma sample for 2 x 2 pixels.
  uint16_t restart_interval = 0;
  bool jfif = false;  // An APP0 segment names the format.
  JpegTables luma;
  JpegTables chroma;
  ByteSpan scan;
};

// Fails unless the file is baseline YCbCr, sampled 4:4:4 or 4:2:0, with one set of tables for luma and one
// for chroma. Goes from segment to segment by their lengths, so that what an application segment holds (an
// Exif thumbnail, with markers of its own) is passed over.
Result<JpegFile> JpegParseMarkers(ByteSpan bytes);

}  // namespace foyer
