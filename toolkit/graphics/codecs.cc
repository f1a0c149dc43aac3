#include "toolkit/graphics/codecs.h"

#include <algorithm>

#include "include/codec/SkBmpDecoder.h"
#include "include/codec/SkPngDecoder.h"
#include "include/core/SkData.h"
#include "platform/library_call.h"
#include "toolkit/graphics/skia_types.h"

namespace foyer {
namespace {

using OpenCodec = std::unique_ptr<SkCodec> (*)(sk_sp<const SkData>, SkCodec::Result*,
                                               SkCodecs::DecodeContext);

Result<Bitmap> Decode(OpenCodec open, ByteSpan file) {
  LibraryCall call;
  SkCodec::Result result;
  const std::unique_ptr<SkCodec> codec =
      open(SkData::MakeWithoutCopy(file.data(), file.size()), &result, nullptr);
  if (!codec) return Status::kUnsupported;

  const Size size{codec->dimensions().width(), codec->dimensions().height()};
  if (size.width > kMaxPictureSide || size.height > kMaxPictureSide) return Status::kUnsupported;
  Bitmap bitmap(size);
  if (bitmap.empty()) return Status::kOutOfResources;
  const SkPixmap pixels = PixmapOf(bitmap, bitmap.bounds());
  if (codec->getPixels(pixels) != SkCodec::kSuccess) return Status::kVolumeCorrupted;
  bitmap.SetOpaque(pixels.computeIsOpaque());
  return bitmap;
}

}  // namespace

Result<Bitmap> DecodePngFile(ByteSpan file) { return Decode(SkPngDecoder::Decode, file); }

Result<Bitmap> DecodeBmpFile(ByteSpan file) { return Decode(SkBmpDecoder::Decode, file); }

}  // namespace foyer
