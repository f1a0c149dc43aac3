#include "toolkit/images/image_decoder.h"

#include <string_view>

#include "toolkit/graphics/codecs.h"
#include "toolkit/images/jpeg_decoder.h"

namespace foyer {

ImageDecoder ImageDecoderFactory(ByteSpan file) {
  const std::string_view start(reinterpret_cast<const char*>(file.data()), file.size());
  if (start.starts_with("\x89PNG")) return DecodePngFile;
  if (start.starts_with("\xFF\xD8\xFF")) return CJpegDecoder::Decode;
  return DecodeBmpFile;
}

}  // namespace foyer
