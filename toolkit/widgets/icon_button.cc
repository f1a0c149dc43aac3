/*
 * Splits the button into two targets that both report kActivate: a strip along the right edge
 * stands for the indicator, and the rest for the body. The hover handlers keep over_indicator_,
 * from which ShowIndicator chooses between two pictures. SetValue places the indicator, using the
 * size that SetProperties gave it, so the properties have to come first.
 */
#include "toolkit/widgets/icon_button.h"

namespace foyer {
namespace {

constexpr int kIndicatorSize = 10;
constexpr int kIndicatorInset = 5;
constexpr int kStripWidth = 23;
constexpr uint8_t kHighlightedAlpha = 100;

// The button's areas include their right and bottom edges instead of their left and top ones.
bool Hits(const Rect& area, const PointerEvent& event) {
  // With an area from 0 to 10, an x of 10 is tested as 9 and hits, while 0 is tested as -1 and
  // misses.
  return area.Contains(Point{event.x - 1, event.y - 1});
}

}  // namespace

void CIconButton::SetProperties(const PropertyList& properties) {
  CButtonBase::SetProperties(properties);
  if (const auto on = properties.Get<bool>(Property::kAutoHeight)) title_.view().SetAutoHeight(*on);
  // A width above 0 later tells SetValue that there is an indicator to make room for.
  if (properties.Has(Property::kHoveredIndicatorImage)) indicator_.SetSize({kIndicatorSize, kIndicatorSize});
  title_.view().SetSize(view().GetSize());
}

void CIconButton::SetValue(Value value) {
  CButtonBase::SetValue(std::move(value));
  const std::optional<std::u16string> text = ValueToText(value_, value_type());
  if (!text) return;
  fit_to_title_ ? FitToTitle(*text) : title_.SetText(*text);
  // The room is added after the fit to the title: 10 for the indicator and 5 for its inset, 15 in
  // all.
  if (fit_to_title_ && indicator_.GetWidth() > 0)
    view().SetWidth(view().GetWidth() + kIndicatorSize + kIndicatorInset);
  // The size is read after the widening, because the indicator is placed from the right edge. A
  // content view of 200 by 30 puts it at 185, 10.
  const auto [width, height] = content_view().GetSize();
  indicator_.SetPosition(
      {width - indicator_.GetWidth() - kIndicatorInset, height / 2 - indicator_.GetHeight() / 2});
}

void CIconButton::UpdateStateColours() {
  const Look look = OnlyHighlighted() ? Look::kFocused : CurrentLook();
  // A child that its row only remembers does not have the focus, so it gets no outline.
  ShowFrameColours(OnlyHighlighted() ? Look::kNormal : look);
  ShowFace(look);
  TakeForeground(title_.view(), style().text_colour[look]);
  // The focus does not change the icon under the pointer: it keeps its hovered picture.
  if (IconIsBeside()) ShowIcon(look == Look::kHoveredFocused ? Look::kHovered : look);
  const uint8_t alpha = OnlyHighlighted() ? kHighlightedAlpha : kOpaqueAlpha;
  if (alpha != holder_.GetAlpha()) holder_.SetAlpha(alpha);
  if (look != Look::kDisabled) ShowIndicator();
}

void CIconButton::ShowIndicator() {
  const uint16_t plain = properties().Get<uint16_t>(Property::kIndicatorImage).value_or(0);
  const uint16_t pointed_at = properties().Get<uint16_t>(Property::kHoveredIndicatorImage).value_or(0);
  // Both pictures are needed; with one of them missing, nothing appears even under the pointer.
  if (!hovered() || plain == 0 || pointed_at == 0) return HideImage(indicator_);
  ShowImage(indicator_,
            {.id = over_indicator_ ? pointed_at : plain, .package = style().icon[Look::kHovered].package});
}

void CIconButton::Activate() {
  if (Report(OwnerEventCode::kActivate, Value(+kBody))) UpdateStateColours();
}

bool CIconButton::OnKey(KeyKind key) {
  if (key == KeyKind::kEnter) return true;
  const uefi::ScanCode scan_code = GetLastKeyScanCode();
  if (scan_code != uefi::ScanCode::kF4 && scan_code != uefi::ScanCode::kDelete)
    return CButtonBase::OnKey(key);
  // The scan code decides the part, F4 sending 3 and Delete 0. The unary plus turns the enumerator
  // into a plain integer for Value.
  Report(OwnerEventCode::kActivate, Value(+(scan_code == uefi::ScanCode::kF4 ? kBody : kIndicator)));
  return true;
}

bool CIconButton::InIndicatorStrip(const PointerEvent& event) const {
  const auto [width, height] = content_view().GetSize();
  // At a width of 200 the columns 178 to 200 belong to the strip, over the full height.
  return Hits({width - kStripWidth, 0, width, height}, event);
}

void CIconButton::OnClick(const PointerEvent& event) {
  if (enabled() && InIndicatorStrip(event)) Report(OwnerEventCode::kActivate, Value(+kIndicator));
}

void CIconButton::OnPointerButton3(const PointerEvent& event) {
  if (enabled() && !InIndicatorStrip(event)) Activate();
}

void CIconButton::OnHoverEnter(const PointerEvent& event) {
  if (!enabled()) return;
  const auto [width, height] = content_view().GetSize();
  const int right = width - kIndicatorInset;
  // Narrower than the strip that takes clicks: at a width of 200 the columns are 186 to 195. A
  // click beside the picture can therefore still count for the indicator.
  const bool over = Hits(
      {right - kIndicatorSize, height / 2 - kIndicatorSize / 2, right, height / 2 + kIndicatorSize}, event);
  // The flag is stored before the base class handles the event, so any redraw from there already
  // sees the new value.
  if (std::exchange(over_indicator_, over) != over) ShowIndicator();
  CButtonBase::OnHoverEnter(event);
}

void CIconButton::OnHoverLeave(const PointerEvent& event) {
  over_indicator_ = false;
  CButtonBase::OnHoverLeave(event);
}

void CIconButton::OnFocusOut() {
  over_indicator_ = false;
  CButtonBase::OnFocusOut();
}

}  // namespace foyer
