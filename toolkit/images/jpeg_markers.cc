#include "toolkit/images/jpeg_markers.h"

namespace foyer {

// The segments are found as the logo's decoder finds them; this decoder is stricter about the rest.
Result<JpegSegments> JpegSegments::Parse(ByteSpan file) {
  JpegFile jpeg = TRY(JpegParseMarkers(file));
  if (!jpeg.jfif || jpeg.restart_interval != 0 || jpeg.scan.empty()) return Status::kUnsupported;
  return JpegSegments{.size = {static_cast<int>(jpeg.size.width), static_cast<int>(jpeg.size.height)},
                      .luma_blocks_across = jpeg.subsampled ? 2 : 1,
                      .luma = std::move(jpeg.luma),
                      .chroma = std::move(jpeg.chroma),
                      .scan = jpeg.scan};
}

}  // namespace foyer
