// The graphics output that the on-screen keyboard's driver is given in place of the real one.
#pragma once

#include <optional>
#include <vector>

#include "platform/protocols/on_screen_keyboard.h"
#include "platform/support/result.h"
#include "toolkit/graphics/bitmap.h"

namespace foyer {

// The driver may draw from a timer, in the middle of a frame. So Blt touches only a picture of the keyboard
// that is kept here, and the loop fetches that.
class KeyboardOutput : public uefi::GraphicsOutputProtocol {
 public:
  KeyboardOutput(OnScreenKeyboardProtocol& driver, uefi::GraphicsOutputProtocol& screen);

  // Where the driver says its keys are.
  Rect area() const;

  // What the driver draws from now on goes on top of this.
  void StartFrom(const Image& rendered);
  // Once after each change.
  std::optional<ByteSpan> TakeNewFrame();
  // The driver asked for its picture to be taken off the screen.
  bool blanked() const { return blanked_; }

 private:
  Status OnQueryMode(uint32_t number, size_t* size, uefi::GraphicsModeInfo** info);
  Status OnSetMode(uint32_t number);
  Status OnBlt(uefi::BltPixel* buffer, uefi::BltOperation operation, size_t source_x, size_t source_y,
               size_t to_x, size_t to_y, size_t width, size_t height, size_t row_bytes);

  OnScreenKeyboardProtocol& driver_;
  uefi::GraphicsOutputProtocol& screen_;
  Size size_;
  std::vector<uefi::BltPixel> pixels_;
  bool changed_ = false;
  bool blanked_ = false;
};

}  // namespace foyer
