#include "toolkit/graphics/bitmap.h"

#include <utility>

#include "platform/library_call.h"
#include "toolkit/graphics/skia_types.h"

namespace foyer {
namespace {

// Far beyond any screen. It keeps a hostile picture or a runaway view from taking all memory.
constexpr uint64_t kMaxPixels = 32 << 20;

}  // namespace

Bitmap::Bitmap(Size size) {
  if (size.empty()) return;
  const uint64_t count = uint64_t(size.width) * size.height;
  if (count > kMaxPixels) return;
  pixels_.reset(static_cast<uint32_t*>(std::calloc(count, kBytesPerPixel)));
  if (pixels_) size_ = size;
}

Bitmap::Bitmap(Bitmap&& other) noexcept { *this = std::move(other); }

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
  pixels_ = std::move(other.pixels_);
  size_ = std::exchange(other.size_, {});
  opaque_ = std::exchange(other.opaque_, false);
  return *this;
}

Bitmap Bitmap::FromBgra(Size size, ByteSpan pixels) {
  Bitmap bitmap(size);
  if (bitmap.empty() || pixels.size() < bitmap.byte_size()) return bitmap;
  LibraryCall call;
  SkPixmap(PixelFormat(size, kBGRA_8888_SkColorType), pixels.data(), RowBytes(bitmap))
      .readPixels(PixmapOf(bitmap, bitmap.bounds()));
  return bitmap;
}

Colour Bitmap::ColourAt(Point point) const {
  if (!bounds().Contains(point)) return kTransparent;
  LibraryCall call;
  return PixmapOf(*this, bounds()).getColor(point.x, point.y);
}

void Bitmap::CopyToBgra(Rect area, MutableByteSpan frame) const {
  area = area.Intersection(bounds());
  if (area.empty() || frame.size() < byte_size()) return;
  uint8_t* corner = &frame[area.top * RowBytes(*this) + area.left * kBytesPerPixel];
  LibraryCall call;
  PixmapOf(*this, area).readPixels(PixelFormat(area.size(), kBGRA_8888_SkColorType), corner, RowBytes(*this));
}

}  // namespace foyer
