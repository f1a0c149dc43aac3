// Finds the frame, the tables and the scan of a baseline JFIF file.
#pragma once

#include <array>

#include "engine/images/jpeg_math.h"
#include "toolkit/graphics/geometry.h"

namespace foyer {

struct JpegSegments {
  struct Tables {
    ByteSpan quantisation;  // 64 values in the file's zigzag order.
    std::vector<JpegHuffmanCode> dc;
    std::vector<JpegHuffmanCode> ac;
  };

  Size size;
  int luma_blocks_across = 1;  // In an MCU, and as many down: 1 for 4:4:4, 2 for 4:2:0.
  Tables luma;
  Tables chroma;
  ByteSpan scan;

  // Fails for any other sampling, for restart intervals, and unless all six tables are there.
  // The result points into `file`.
  static Result<JpegSegments> Parse(ByteSpan file);
};

}  // namespace foyer
