/*
 * Reads a binary PPM screendump into three bytes per pixel, and compares or counts its pixels
 * through At, which checks the bounds.
 */
#include "tests/machine/screen.h"

#include <fstream>
#include <string>

namespace foyer::machine {

Screen Screen::FromPpm(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  Screen screen;
  std::string signature;
  int brightest = 0;
  (stream >> signature >> screen.width_ >> screen.height_ >> brightest).ignore();
  // A file that cannot be opened leaves both sizes 0, and At then gives 0 everywhere. Pixels
  // missing from a short file stay black.
  screen.channels_.resize(screen.width_ * screen.height_ * 3);
  stream.read(reinterpret_cast<char*>(screen.channels_.data()), screen.channels_.size());
  return screen;
}

uint32_t Screen::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  // For (2, 1) on a width of 1024, the byte at 3078.
  const uint8_t* pixel = &channels_[(y * width_ + x) * 3];
  return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

int Screen::Count(Area area, uint32_t colour) const {
  int count = 0;
  for (int y = area.top; y < area.top + area.height; ++y) {
    for (int x = area.left; x < area.left + area.width; ++x) count += At(x, y) == colour;
  }
  return count;
}

bool SameIn(const Screen& a, const Screen& b, Area area) {
  for (int y = area.top; y < area.top + area.height; ++y) {
    for (int x = area.left; x < area.left + area.width; ++x) {
      if (a.At(x, y) != b.At(x, y)) return false;
    }
  }
  return true;
}

Likeness AlikeIn(Area area) {
  // Copies the area, since the function outlives this call.
  return [area](const Screen& a, const Screen& b) { return SameIn(a, b, area); };
}

}  // namespace foyer::machine
