// A fan that turns: a cycle of frames, or one picture that rotates.
#pragma once

#include <functional>

#include "toolkit/views/widget.h"

namespace foyer {

class CFrameAnimation : public CWidget {
 public:
  // The last four keep the number of frames.
  enum class Mode : uint8_t { kSixFrames, kTenFrames, kFast, kAlsoFast, kSlow, kMedium };

  explicit CFrameAnimation(CView& parent);

  void SetMode(Mode mode);
  void Run(bool on);
  bool running() const { return animation_.running(); }
  uint16_t shown_image_id() const;

  void SetProperties(const PropertyList& properties) override;
  CView* GetContentView() override { return &view(); }
  void OnDraw(Canvas& canvas) override;
  void OnAnimationStep(uint32_t, double) override {}
  void OnAnimationEnd(uint32_t tag) override;

  // Set these before Run. The fixed picture takes precedence over the idle one, and both over the frames.
  uint16_t fixed_image_id = 0;
  uint16_t idle_image_id = 0;
  bool rotate = true;                            // The fixed picture.
  std::function<void(uint64_t)> frame_callback;  // Gets the number of steps since Run.

 private:
  CAnimation animation_;
  uint64_t cycle_count_ = 0;
  int angle_ = 0;
  int frame_index_ = 0;
  int frame_count_;
};

}  // namespace foyer
