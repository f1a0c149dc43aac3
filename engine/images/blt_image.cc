#include "engine/images/blt_image.h"

#include <algorithm>

namespace foyer {
namespace {

constexpr int kFractionBits = 8;
constexpr int kOne = 1 << kFractionBits;

// The two source pixels around a target pixel, in one direction, and the weight of the second.
struct Sample {
  size_t first;
  size_t second;
  int fraction;
};

Sample SampleAt(size_t target, size_t source_length, size_t target_length) {
  const size_t position = target * (source_length * kOne / target_length);
  const size_t first = position >> kFractionBits;
  return {first, std::min(first + 1, source_length - 1), int(position % kOne)};
}

}  // namespace

Result<BltImage> BltImage::Create(Resolution size) {
  constexpr size_t kPixelLimit = size_t{1} << 30;
  size_t count = 0;
  if (__builtin_mul_overflow(size.width, size.height, &count) || count >= kPixelLimit)
    return Status::kUnsupported;
  return BltImage(size, TRY(PoolAllocZeroed(count * sizeof(uefi::BltPixel))));
}

Result<BltImage> ScaleImageBilinear(const BltImage& source, Resolution size) {
  using uefi::BltPixel;
  BltImage target = TRY(BltImage::Create(size));
  for (size_t row = 0; row < size.height; ++row) {
    const Sample y = SampleAt(row, source.height(), size.height);
    for (size_t column = 0; column < size.width; ++column) {
      const Sample x = SampleAt(column, source.width(), size.width);
      for (const auto channel : {&BltPixel::blue, &BltPixel::green, &BltPixel::red}) {
        const auto blend = [&](std::span<const BltPixel> pixels) {
          const int left = pixels[x.first].*channel;
          return left * kOne + x.fraction * (pixels[x.second].*channel - left);
        };
        const int top = blend(source.Row(y.first));
        const int bottom = blend(source.Row(y.second));
        target.Row(row)[column].*channel = (top * kOne + (bottom - top) * y.fraction) >> 2 * kFractionBits;
      }
    }
  }
  return target;
}

}  // namespace foyer
