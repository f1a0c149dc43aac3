#include "toolkit/widgets/button_base.h"

#include <algorithm>

namespace foyer {
namespace {

constexpr int kEdgeGap = 2;
constexpr uint8_t kHighlightAlpha = 0x14;

}  // namespace

CButtonBase::CButtonBase(CView& parent)
    : CControl(parent),
      icon_(CView::Create(content_view())),
      holder_(CView::Create(content_view())),
      title_(CreateTextLabel(holder_)) {
  title_.view().SetAutoSize(true);
  title_.view().SetAutoHeight(true);
  view().SetFocusable(true);
}

void CButtonBase::SetProperties(const PropertyList& properties) {
  using enum Property;
  CControl::SetProperties(properties);
  HideImage(view());
  CView& title = title_.view();
  if (const auto alignment = properties.Get<Alignment>(kTextAlignX)) title.SetHAlign(*alignment);
  if (const auto alignment = properties.Get<Alignment>(kTextAlignY)) title.SetVAlign(*alignment);
  if (const auto on = properties.Get<bool>(kAutoSize)) title.SetAutoSize(*on);
  if (const auto x = properties.Get(kTextX)) title.SetX(*x);
  properties.Read(kFitToTitle, fit_to_title_);
  properties.Read(kTextFit, title_.format.fit);
  properties.Read(kTextRightInset, title_.right_inset);
  if (const auto size = properties.Get(kIconSize)) icon_.SetSize({*size, *size});
  if (properties.Read(kTitleWidth, title_width_)) view().SetWidth(title_width_);
  properties.Read(kIconPlacement, placement_);
  GiveFont(title_);
}

bool CButtonBase::HasIcon() const {
  return std::ranges::any_of(style().icon.values, [](const ImageSource& icon) { return icon.id != 0; });
}

void CButtonBase::FitToTitle(std::u16string_view text) {
  title_.view().SetWidth(title_width_);
  title_.SetText(text);
  const bool with_icon = IconIsBeside() && HasIcon();
  const int icon_room = with_icon ? icon_.GetWidth() + kIconGap + 2 * kEdgeGap : 0;
  view().SetWidth(title_.view().GetWidth() + icon_room + 2 * view().GetHMargin());
  holder_.SetWidth(title_.view().GetWidth());
  title_.SetText(text);  // Again: its height depends on the holder's width, which may have been 0.
  if (with_icon) PlaceBesideIcon();
}

void CButtonBase::PlaceBesideIcon() {
  const bool icon_first = placement_ == IconPlacement::kLeft;
  CView& first = icon_first ? icon_ : holder_;
  first.SetX(kEdgeGap);
  (icon_first ? holder_ : icon_).SetX(first.GetWidth() + kIconGap);

  const int height = view().GetHeight();
  title_.view().SetY(height / 2 - title_.view().GetHeight() / 2);
  if (icon_.GetHeight() < height) icon_.SetY(height / 2 - icon_.GetHeight() / 2);
}

void CButtonBase::ShowFace(Look look) {
  if (!ShowImage(holder_, style().image[look])) {
    Colour background = style().background[look];
    if (look == Look::kNormal) {
      HideImage(holder_);
      if (background != view().GetBackgroundColour()) view().SetBackgroundColour(background);
    } else if (background != kTransparent) {
      if (look == Look::kFocused && OnlyHighlighted()) background = WithAlpha(background, kHighlightAlpha);
      TakeBackground(view(), background);
    }
  }

  CView& title = title_.view();
  if (look == Look::kFocused || look == Look::kHoveredFocused) {
    TakeBackground(title, properties().Get<Colour>(Property::kFocusedTitleBackground).value_or(kTransparent));
  } else if (look != Look::kDisabled) {
    const Colour normal = properties().Get<Colour>(Property::kTitleBackground).value_or(kTransparent);
    if (normal != title.GetBackgroundColour()) title.SetBackgroundColour(normal);
  }
}

void CButtonBase::ShowIcon(Look look) {
  if (placement_ != IconPlacement::kNone) ShowImage(icon_, style().icon[look]);
}

void CButtonBase::OnHoverEnter(const PointerEvent& event) {
  if (!enabled() || hovered()) return;
  CControl::OnHoverEnter(event);
  PassHoverEnterUp(event);
}

void CButtonBase::OnHoverLeave(const PointerEvent& event) {
  if (!enabled()) return;
  CControl::OnHoverLeave(event);
  PassHoverLeaveUp(event);
}

void CButtonBase::OnFocusHighlightChanged() {
  CControl::OnFocusHighlightChanged();
  UpdateStateColours();
}

void CButtonBase::OnWidthChanged() {
  CControl::OnWidthChanged();
  holder_.SetWidth(content_view().GetWidth());
}

void CButtonBase::OnHeightChanged() {
  CControl::OnHeightChanged();
  holder_.SetHeight(content_view().GetHeight());
}

}  // namespace foyer
