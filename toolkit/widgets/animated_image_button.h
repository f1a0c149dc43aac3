// A picture that can give way to the next with a transition. A click is reported as kActivate.
#pragma once

#include "toolkit/widgets/layered_image.h"

namespace foyer {

// To change the picture: SetImage with the new one, SetPreviousImage with the old one, then Animate.
class CAnimatedImageButton : public CLayeredImage {
 public:
  enum class Transition : uint8_t {
    kSlide,  // In from the right, while the old picture fades.
    kGrow,   // From the left edge.
  };

  explicit CAnimatedImageButton(CView& parent);

  uint16_t image_id() const { return style().image[Look::kNormal].id; }
  void SetImage(uint16_t id);
  void SetPreviousImage(uint16_t id);
  // A transition that is still running is finished first.
  void Animate(Transition transition = Transition::kSlide);

  void SetProperties(const PropertyList& properties) override;
  void UpdateStateColours() override;
  CView* GetContentView() override { return &view(); }
  void OnClick(const PointerEvent& event) override;
  void OnAnimationStep(uint32_t tag, double progress) override;
  void OnAnimationEnd(uint32_t tag) override;

 private:
  CAnimation animation_;
  Transition transition_ = Transition::kSlide;
};

}  // namespace foyer
