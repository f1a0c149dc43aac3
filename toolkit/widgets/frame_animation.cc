/*
 * Each finished animation period advances the frame index and the angle and asks for a repaint,
 * and drawing then picks one picture. SetMode changes the length of the cycle or the period, and
 * Run starts or stops the stepping. The angle matters for a fixed picture, the frame index when
 * neither a fixed nor an idle one is set.
 */
#include "toolkit/widgets/frame_animation.h"

#include "images/widgets.h"
#include "toolkit/graphics/canvas.h"
#include "toolkit/images/image_cache.h"

namespace foyer {
namespace {

constexpr int kShortCycle = 6;
constexpr int kLongCycle = 10;
constexpr int kDegreesPerStep = 24;

// Periods in milliseconds.
constexpr uint32_t kFirstPeriod = 50;
constexpr uint32_t kFastPeriod = 33;
constexpr uint32_t kMediumPeriod = 62;
constexpr uint32_t kSlowPeriod = 500;

}  // namespace

CFrameAnimation::CFrameAnimation(CView& parent)
    : CWidget(parent),
      animation_(view(), *this, {.duration = kFirstPeriod, .ping_pong = true}),
      frame_count_(kShortCycle) {}

void CFrameAnimation::SetProperties(const PropertyList& properties) {
  CWidget::SetProperties(properties);
  view().SetImageShown(false);
}

void CFrameAnimation::SetMode(Mode mode) {
  if (mode > Mode::kMedium) return;
  if (mode == Mode::kSixFrames) frame_count_ = kShortCycle;
  if (mode == Mode::kTenFrames) frame_count_ = kLongCycle;
  // A shorter cycle may leave the index past its end: index 8 of ten becomes 2 of six.
  frame_index_ %= frame_count_;
  animation_.timing.duration = mode == Mode::kSlow     ? kSlowPeriod
                               : mode == Mode::kMedium ? kMediumPeriod
                                                       : kFastPeriod;
}

void CFrameAnimation::Run(bool on) {
  cycle_count_ = 0;
  if (on) {
    animation_.Start();
  } else {
    animation_.Stop();
    // The frame index is kept, so a cycle goes on from where it stopped, while a rotated picture
    // stands upright again.
    angle_ = 0;
  }
  view().SetNeedsRepaint();
}

void CFrameAnimation::OnAnimationEnd(uint32_t) {
  ++cycle_count_;
  // The call goes through a copy, so assigning frame_callback inside it does not destroy the
  // function that is running.
  if (const auto callback = frame_callback) callback(cycle_count_);  // It may replace itself.
  angle_ = (angle_ + kDegreesPerStep) % 360;
  frame_index_ = (frame_index_ + 1) % frame_count_;
  view().SetNeedsRepaint();
}

// The frames are shown from the highest id down.
uint16_t CFrameAnimation::shown_image_id() const {
  if (fixed_image_id != 0) return fixed_image_id;
  if (idle_image_id != 0) return idle_image_id;
  // With six frames, index 0 gives the base id + 5 and index 5 the base id itself.
  return (frame_count_ == kLongCycle ? img::kLongFanCycle : img::kShortFanCycle) + frame_count_ - 1 -
         frame_index_;
}

void CFrameAnimation::OnDraw(Canvas& canvas) {
  CWidget::OnDraw(canvas);
  const Image image = GetImageById(style().image[Look::kNormal].package, shown_image_id());
  if (!image) return;
  const auto saved = canvas.Save();
  if (fixed_image_id != 0 && rotate)
    canvas.Rotate(angle_, Point{view().GetWidth() / 2, view().GetHeight() / 2});
  canvas.DrawBitmapStretched(*image, Rect::Of(view().GetSize()));
}

}  // namespace foyer
