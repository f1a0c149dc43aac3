#include "frontend/bridge/keyboard_output.h"

#include <algorithm>

#include "platform/support/event.h"
#include "platform/support/protocol.h"
#include "toolkit/graphics/codecs.h"

namespace foyer {
namespace {

// The driver is not ours, so its numbers are kept where sums of them cannot overflow.
Rect BoundedRect(size_t x, size_t y, size_t width, size_t height) {
  const auto bounded = [](size_t number) {
    return static_cast<int>(std::min<size_t>(number, kMaxPictureSide));
  };
  return Rect::At({bounded(x), bounded(y)}, {bounded(width), bounded(height)});
}

}  // namespace

KeyboardOutput::KeyboardOutput(OnScreenKeyboardProtocol& driver, uefi::GraphicsOutputProtocol& screen)
    : GraphicsOutputProtocol{.QueryMode = Thunk<&KeyboardOutput::OnQueryMode>::Call,
                             .SetMode = Thunk<&KeyboardOutput::OnSetMode>::Call,
                             .Blt = Thunk<&KeyboardOutput::OnBlt>::Call,
                             .mode = screen.mode},
      driver_(driver),
      screen_(screen) {}

Rect KeyboardOutput::area() const {
  uint32_t x = 0, y = 0, width = 0, height = 0;
  IgnoreStatus(driver_.GetPosition(&driver_, 0, &y, &x));
  IgnoreStatus(driver_.GetSize(&driver_, &width, &height));
  return BoundedRect(x, y, width, height);
}

void KeyboardOutput::StartFrom(const Image& rendered) {
  const ScopedTpl keep_driver_out(uefi::Tpl::kNotify);
  changed_ = blanked_ = false;
  size_ = rendered ? rendered->size() : Size{};
  pixels_.resize(size_.width * size_.height);
  if (rendered)
    rendered->CopyToBgra(rendered->bounds(),
                         {reinterpret_cast<uint8_t*>(pixels_.data()), rendered->byte_size()});
}

std::optional<ByteSpan> KeyboardOutput::TakeNewFrame() {
  return std::exchange(changed_, false) ? std::optional(ElementBytes(pixels_)) : std::nullopt;
}

Status KeyboardOutput::OnQueryMode(uint32_t number, size_t* size, uefi::GraphicsModeInfo** info) {
  return screen_.QueryMode(&screen_, number, size, info);
}

Status KeyboardOutput::OnSetMode(uint32_t number) { return screen_.SetMode(&screen_, number); }

Status KeyboardOutput::OnBlt(uefi::BltPixel* buffer, uefi::BltOperation operation, size_t source_x,
                             size_t source_y, size_t to_x, size_t to_y, size_t width, size_t height,
                             size_t row_bytes) {
  const bool draws = operation == uefi::BltOperation::kBufferToVideo;
  if (draws) blanked_ = !buffer;
  if (!buffer || (!draws && operation != uefi::BltOperation::kVideoToBuffer)) return Status::kSuccess;

  const Rect keys = area();
  if (std::exchange(size_, keys.size()) != keys.size()) pixels_.assign(size_.width * size_.height, {});
  const Rect on_screen =
      draws ? BoundedRect(to_x, to_y, width, height) : BoundedRect(source_x, source_y, width, height);
  const size_t stride = row_bytes ? row_bytes / sizeof(uefi::BltPixel) : width;
  buffer += draws ? source_y * stride + source_x : to_y * stride + to_x;

  const Rect shared = on_screen.Intersection(keys);
  for (int y = shared.top; y < shared.bottom; ++y) {
    for (int x = shared.left; x < shared.right; ++x) {
      uefi::BltPixel& theirs = buffer[(y - on_screen.top) * stride + (x - on_screen.left)];
      uefi::BltPixel& ours = pixels_[(y - keys.top) * size_.width + (x - keys.left)];
      if (draws) {
        ours = {theirs.blue, theirs.green, theirs.red, kOpaqueAlpha};
      } else {
        theirs = ours;
      }
    }
  }
  changed_ |= draws;
  return Status::kSuccess;
}

}  // namespace foyer
