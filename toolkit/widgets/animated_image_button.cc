#include "toolkit/widgets/animated_image_button.h"

namespace foyer {

CAnimatedImageButton::CAnimatedImageButton(CView& parent)
    : CLayeredImage(parent), animation_(view(), *this, {.duration = 400}) {}

void CAnimatedImageButton::SetProperties(const PropertyList& properties) {
  CLayeredImage::SetProperties(properties);
  overlay_.SetImage(base_.GetImage());
  HideImage(overlay_);
}

void CAnimatedImageButton::SetImage(uint16_t id) {
  style().image[Look::kNormal].id = id;
  ShowImage(base_, style().image[Look::kNormal]);
}

void CAnimatedImageButton::SetPreviousImage(uint16_t id) {
  ShowImage(overlay_, {.id = id, .package = style().image[Look::kNormal].package});
}

void CAnimatedImageButton::Animate(Transition transition) {
  if (animation_.running()) OnAnimationEnd(0);
  transition_ = transition;
  base_.SetImageShown(true);
  overlay_.SetImageShown(true);
  animation_.Start();
}

void CAnimatedImageButton::OnAnimationStep(uint32_t, double progress) {
  const int width = content_view().GetWidth();
  if (transition_ == Transition::kSlide) {
    overlay_.SetAlpha(kOpaqueAlpha - static_cast<int>(kOpaqueAlpha * progress));
    base_.SetPosition(Interpolate({width, 0}, {}, progress));
  } else {
    overlay_.SetAlpha(0);
    base_.SetWidth(width * progress);
  }
}

void CAnimatedImageButton::OnAnimationEnd(uint32_t tag) {
  OnAnimationStep(tag, 1.0);
  HideImage(overlay_);
}

void CAnimatedImageButton::UpdateStateColours() {
  if (GetState() != WidgetState::kDisabled && !hovered()) ShowImage(base_, style().image[Look::kNormal]);
}

void CAnimatedImageButton::OnClick(const PointerEvent&) {
  if (enabled() && HasOwner()) NotifyOwner(OwnerEventCode::kActivate);
}

}  // namespace foyer
