#include "toolkit/widgets/image_check_button.h"

namespace foyer {
namespace {

// There are no pictures for the disabled look, so the normal ones fade.
constexpr uint8_t kDisabledAlpha = 0x60;

}  // namespace

void CImageCheckButton::SetChecked(bool checked) {
  checked_ = checked;
  UpdateStateColours();
}

// The four pictures stand in the places of four looks, and all are in the first one's package: the box, the
// ring that marks the focus, the checked box and the checked box under the pointer.
ImageSource CImageCheckButton::Picture(Look slot) const {
  return {.id = style().image[slot].id, .package = style().image[Look::kNormal].package};
}

// The focus lies over the box as a ring of its own, so that hover, which only brightens the box and the
// ground under it, never looks like it.
void CImageCheckButton::UpdateStateColours() {
  const bool active = GetState() != WidgetState::kDisabled && !inactive_look();
  base_.SetAlpha(active ? kOpaqueAlpha : kDisabledAlpha);
  const bool pointed_at = active && hovered();
  ShowFrameColours(active ? CurrentLook() : Look::kNormal);
  const ImageSource box = Picture(checked_ ? Look::kHovered : Look::kNormal);
  if (!(checked_ && pointed_at && ShowImage(base_, Picture(Look::kHoveredFocused)))) ShowImage(base_, box);
  if (!(active && focused() && ShowImage(overlay_, Picture(Look::kFocused)))) HideImage(overlay_);
}

void CImageCheckButton::Activate() {
  if (Report(OwnerEventCode::kActivate)) UpdateStateColours();
}

void CImageCheckButton::OnClick(const PointerEvent&) {
  if (enabled()) Activate();
}

}  // namespace foyer
