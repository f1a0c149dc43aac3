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

// The four pictures stand in the places of four looks, and all are in the first one's package.
ImageSource CImageCheckButton::Picture(bool checked, bool lit) const {
  const Look slot =
      checked ? (lit ? Look::kHoveredFocused : Look::kHovered) : (lit ? Look::kFocused : Look::kNormal);
  return {.id = style().image[slot].id, .package = style().image[Look::kNormal].package};
}

void CImageCheckButton::UpdateStateColours() {
  const bool active = GetState() != WidgetState::kDisabled && !inactive_look();
  base_.SetAlpha(active ? kOpaqueAlpha : kDisabledAlpha);
  const bool can_light = static_cast<bool>(style().image[Look::kHovered]);
  if (active && hovered() && !can_light) return;
  const bool only_focused = active && focused() && !hovered();
  ShowImage(base_, Picture(checked_, (active && hovered()) || (only_focused && !checked_)));
  if (!(only_focused && checked_ && can_light && ShowImage(overlay_, Picture(false, true))))
    HideImage(overlay_);
}

void CImageCheckButton::Activate() {
  if (Report(OwnerEventCode::kActivate)) UpdateStateColours();
}

void CImageCheckButton::OnClick(const PointerEvent&) {
  if (enabled()) Activate();
}

}  // namespace foyer
