// A rectangle of pixels in memory.
#pragma once

#include <cstdlib>
#include <memory>
#include <span>

#include "platform/support/bytes.h"
#include "toolkit/graphics/colour.h"
#include "toolkit/graphics/geometry.h"

namespace foyer {

// Pixels are premultiplied, in the byte order that Skia blends fastest: red, green, blue, alpha. The graphics
// output's order is blue, green, red; only FromBgra and CopyToBgra know it.
class Bitmap {
 public:
  static constexpr size_t kBytesPerPixel = 4;

  Bitmap() = default;
  // Transparent. Has no pixels, and a size of 0, when `size` is empty or memory runs out.
  explicit Bitmap(Size size);
  Bitmap(Bitmap&& other) noexcept;
  Bitmap& operator=(Bitmap&& other) noexcept;

  // From premultiplied 0xAARRGGBB words, row after row. Stays transparent when there are too few.
  static Bitmap FromBgra(Size size, ByteSpan pixels);

  bool empty() const { return !pixels_; }
  Size size() const { return size_; }
  int width() const { return size_.width; }
  int height() const { return size_.height; }
  Rect bounds() const { return Rect::Of(size_); }
  size_t byte_size() const { return pixels().size_bytes(); }

  // Row after row, without gaps. A word is 0xAABBGGRR.
  std::span<uint32_t> pixels() { return {pixels_.get(), size_t(width()) * height()}; }
  std::span<const uint32_t> pixels() const { return {pixels_.get(), size_t(width()) * height()}; }

  // The owner's promise that every pixel has full alpha. Such a bitmap is copied instead of blended.
  bool opaque() const { return opaque_; }
  void SetOpaque(bool opaque) { opaque_ = opaque; }

  // kTransparent outside the bitmap.
  Colour ColourAt(Point point) const;

  // Converts `area` into the same place of `frame`, a Blt buffer as large as this bitmap.
  void CopyToBgra(Rect area, MutableByteSpan frame) const;

 private:
  struct Free {
    void operator()(uint32_t* pixels) const { std::free(pixels); }
  };

  std::unique_ptr<uint32_t, Free> pixels_;
  Size size_;
  bool opaque_ = false;
};

// A finished picture that caches and views share. Null is no image.
using Image = std::shared_ptr<const Bitmap>;

}  // namespace foyer
