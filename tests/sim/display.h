// A graphics adapter and its screen.
#pragma once

#include <string>
#include <vector>

#include "platform/support/device_path.h"
#include "platform/uefi/graphics_output.h"

namespace foyer::sim {

// Offers the Graphics Output protocol to the code under test and lets the test look at the result.
// A mode change replaces info_ and pixels_ together, so width(), height() and pixels() describe
// the same mode. The protocol points into this object, which must therefore stay in place while it
// is installed.
class Display : public uefi::GraphicsOutputProtocol {
 public:
  struct Resolution {
    uint32_t width;
    uint32_t height;
  };

  // Starts in the first of its modes.
  explicit Display(std::vector<Resolution> modes);
  void Install();

  uint32_t width() const { return info_.width; }
  uint32_t height() const { return info_.height; }
  const std::vector<uefi::BltPixel>& pixels() const { return pixels_; }
  // Throws std::out_of_range behind the last pixel; x must be below width().
  uefi::BltPixel At(size_t x, size_t y) const { return pixels_.at(y * width() + x); }
  size_t blt_count() const { return blt_count_; }

  void SavePng(const std::string& path) const;

 private:
  Status OnQueryMode(uint32_t number, size_t* size, uefi::GraphicsModeInfo** info);
  Status OnSetMode(uint32_t number);
  Status OnBlt(uefi::BltPixel* buffer, uefi::BltOperation operation, size_t source_x, size_t source_y,
               size_t to_x, size_t to_y, size_t columns, size_t rows, size_t row_bytes);
  uefi::GraphicsModeInfo InfoOf(uint32_t number) const;

  std::vector<Resolution> modes_;
  uefi::GraphicsMode mode_{};
  uefi::GraphicsModeInfo info_{};
  // Row by row from the top, without padding.
  std::vector<uefi::BltPixel> pixels_;
  size_t blt_count_ = 0;
  DevicePath path_;
};

}  // namespace foyer::sim
