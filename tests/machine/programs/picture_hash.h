// Lets a test compare a picture inside the machine with a part of a screenshot.
#pragma once

#include <cstddef>
#include <cstdint>

namespace foyer {

// `colour_at(x, y)` gives 0xRRGGBB.
uint32_t PictureHash(size_t width, size_t height, auto colour_at) {
  uint32_t hash = 0;
  for (size_t y = 0; y < height; ++y) {
    for (size_t x = 0; x < width; ++x) hash = hash * 31 + colour_at(x, y);
  }
  return hash;
}

}  // namespace foyer
