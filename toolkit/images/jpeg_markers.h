// Finds the frame, the tables and the scan of a baseline JFIF file.
#pragma once

#include "engine/images/jpeg_file.h"
#include "toolkit/graphics/geometry.h"

namespace foyer {

struct JpegSegments {
  using Tables = JpegTables;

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
