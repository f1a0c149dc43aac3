// A picture in the pixel format of the graphics output.
#pragma once

#include "platform/support/pool.h"
#include "platform/uefi/graphics_output.h"

namespace foyer {

struct Resolution {
  size_t width = 0;
  size_t height = 0;

  constexpr bool empty() const { return width == 0 || height == 0; }
  constexpr bool FitsIn(Resolution other) const { return width <= other.width && height <= other.height; }
  friend constexpr bool operator==(Resolution, Resolution) = default;
};

// Rows run from top to bottom, without padding.
class BltImage {
 public:
  // A black image. kUnsupported from 2^30 pixels on.
  static Result<BltImage> Create(Resolution size);

  // `pixels` must hold exactly that many.
  BltImage(Resolution size, PoolBuffer pixels) : size_(size), pixels_(std::move(pixels)) {}

  Resolution size() const { return size_; }
  size_t width() const { return size_.width; }
  size_t height() const { return size_.height; }

  uefi::BltPixel* data() { return reinterpret_cast<uefi::BltPixel*>(pixels_.data()); }
  const uefi::BltPixel* data() const { return reinterpret_cast<const uefi::BltPixel*>(pixels_.data()); }
  std::span<uefi::BltPixel> Row(size_t y) { return {data() + y * width(), width()}; }
  std::span<const uefi::BltPixel> Row(size_t y) const { return {data() + y * width(), width()}; }

 private:
  Resolution size_;
  PoolBuffer pixels_;
};

// Neither size may be empty.
Result<BltImage> ScaleImageBilinear(const BltImage& source, Resolution size);

}  // namespace foyer
