// A picture of the machine's screen.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace foyer::machine {

struct Area {
  int left, top, width, height;
};

class Screen {
 public:
  static Screen FromPpm(const std::filesystem::path& file);

  int width() const { return width_; }
  int height() const { return height_; }
  Area bounds() const { return {0, 0, width_, height_}; }

  // 0xRRGGBB; black outside the screen.
  uint32_t At(int x, int y) const;
  int Count(Area area, uint32_t colour) const;
  bool IsBlack(Area area) const { return Count(area, 0) == area.width * area.height; }

  friend bool operator==(const Screen&, const Screen&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> channels_;
};

// Whether the two show the same pixels in that area.
bool SameIn(const Screen& a, const Screen& b, Area area);

// Whether two screens show the same, leaving out whatever changes by itself.
using Likeness = std::function<bool(const Screen& a, const Screen& b)>;
// Alike in that area, whatever happens outside it.
Likeness AlikeIn(Area area);

}  // namespace foyer::machine
