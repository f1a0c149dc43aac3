#include "toolkit/views/box_blur.h"

#include <algorithm>
#include <vector>

namespace foyer {
namespace {

constexpr int kRadius = 10;
constexpr uint32_t kWindow = 2 * kRadius + 1;

// The sums of a window's three colour channels.
class WindowSum {
 public:
  void Add(uint32_t pixel, int times) {
    for (size_t channel = 0; channel < sums_.size(); ++channel)
      sums_[channel] += times * (pixel >> 8 * channel & 0xFF);
  }

  uint32_t Mean() const {
    return kBlack | sums_[2] / kWindow << 16 | sums_[1] / kWindow << 8 | sums_[0] / kWindow;
  }

 private:
  std::array<uint32_t, 3> sums_{};
};

// Blurs a row or a column: as many pixels as `line` has, `stride` apart.
void BlurLine(std::span<uint32_t> pixels, size_t stride, std::span<uint32_t> line) {
  const int length = line.size();
  for (int i = 0; i < length; ++i) line[i] = pixels[i * stride];
  const auto at = [&](int i) { return line[std::clamp(i, 0, length - 1)]; };

  WindowSum sum;
  for (int i = -kRadius; i <= kRadius; ++i) sum.Add(at(i), 1);
  for (int i = 0; i < length; ++i) {
    pixels[i * stride] = sum.Mean();
    sum.Add(at(i + kRadius + 1), 1);
    sum.Add(at(i - kRadius), -1);
  }
}

}  // namespace

void BoxBlur21(Bitmap& bitmap) {
  const size_t width = bitmap.width(), height = bitmap.height();
  std::vector<uint32_t> line(width);
  for (size_t y = 0; y < height; ++y) BlurLine(bitmap.pixels().subspan(y * width), 1, line);
  line.resize(height);
  for (size_t x = 0; x < width; ++x) BlurLine(bitmap.pixels().subspan(x), width, line);
}

}  // namespace foyer
