// Moves pixels to and from the graphics output.
#pragma once

#include <span>

#include "platform/support/pool.h"
#include "platform/uefi/graphics_output.h"
#include "toolkit/graphics/bitmap.h"

namespace foyer {

class ScreenBlitter {
 public:
  // Forgets a captured screen. Null lets go of the output.
  void SetOutput(uefi::GraphicsOutputProtocol* output);
  uefi::GraphicsOutputProtocol* output() const { return output_; }
  // Of the output's current mode.
  Size screen_size() const;

  // One Blt for each rectangle.
  void BlitRects(std::span<const Rect> rects, const Bitmap& screen);

  // Saves what the display shows, and puts it back.
  void CaptureScreen();
  void BlitFullScreen();

 private:
  void BltCaptured(uefi::BltOperation operation);

  uefi::GraphicsOutputProtocol* output_ = nullptr;
  PoolBuffer transfer_;
  PoolBuffer captured_;
  Size captured_size_;
};

ScreenBlitter& GetScreenBlitter();

}  // namespace foyer
