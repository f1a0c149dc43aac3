#include "toolkit/runtime/screen_blitter.h"

namespace foyer {
namespace {

void Blt(uefi::GraphicsOutputProtocol& output, uefi::BltOperation operation, PoolBuffer& frame,
         int frame_width, const Rect& area) {
  IgnoreStatus(output.Blt(&output, reinterpret_cast<uefi::BltPixel*>(frame.data()), operation, area.left,
                          area.top, area.left, area.top, area.width(), area.height(),
                          frame_width * sizeof(uefi::BltPixel)));
}

// Empty when memory runs out.
PoolBuffer AllocateFrame(Size size) {
  Result<PoolBuffer> frame = PoolAlloc(sizeof(uefi::BltPixel) * size.width * size.height);
  return frame ? std::move(*frame) : PoolBuffer();
}

}  // namespace

ScreenBlitter& GetScreenBlitter() {
  static ScreenBlitter blitter;
  return blitter;
}

void ScreenBlitter::SetOutput(uefi::GraphicsOutputProtocol* output) {
  output_ = output;
  transfer_ = {};
  captured_ = {};
}

Size ScreenBlitter::screen_size() const {
  return output_ ? Size{int(output_->mode->info->width), int(output_->mode->info->height)} : Size{};
}

void ScreenBlitter::BlitRects(std::span<const Rect> rects, const Bitmap& screen) {
  if (transfer_.size() != screen.byte_size()) transfer_ = AllocateFrame(screen.size());
  if (!output_ || transfer_.empty()) return;
  for (const Rect& rect : rects) {
    screen.CopyToBgra(rect, transfer_);
    Blt(*output_, uefi::BltOperation::kBufferToVideo, transfer_, screen.width(), rect);
  }
}

void ScreenBlitter::CaptureScreen() {
  captured_ = {};
  captured_size_ = screen_size();
  captured_ = AllocateFrame(captured_size_);
  BltCaptured(uefi::BltOperation::kVideoToBuffer);
}

void ScreenBlitter::BlitFullScreen() { BltCaptured(uefi::BltOperation::kBufferToVideo); }

void ScreenBlitter::BltCaptured(uefi::BltOperation operation) {
  if (!captured_.empty()) Blt(*output_, operation, captured_, captured_size_.width, Rect::Of(captured_size_));
}

}  // namespace foyer
