#include "toolkit/widgets/text_button.h"

namespace foyer {

void CTextButton::SetProperties(const PropertyList& properties) {
  CButtonBase::SetProperties(properties);
  CView& title = title_.view();
  if (properties.Has(Property::kAutoHeight)) holder_.SetAutoHeight(true);
  if (properties.Has(Property::kAutoHeight) || properties.Has(Property::kWrapTitle)) title.SetAutoSize(false);
  title.SetHeight(view().GetHeight());
  title.SetWidth(view().GetWidth() - properties.Get(Property::kTextX).value_or(0));
}

void CTextButton::SetValue(Value value) {
  CButtonBase::SetValue(std::move(value));
  const std::optional<std::u16string> text = ValueToText(value_, value_type());
  if (!text) return;
  placement_ == IconPlacement::kAbove ? PlaceBelowIcon(*text) : SetTitle(*text);
}

void CTextButton::SetTitle(std::u16string_view text) {
  if (fit_to_title_) return FitToTitle(text);
  CView& title = title_.view();
  if (!IconIsBeside()) {
    constexpr int kSlack = 4;
    title_.SetText(text);
    if (view().GetAutoHeight() && title.GetHeight() > view().GetHeight())
      view().SetHeight(title.GetHeight() + kSlack);
    return;
  }
  holder_.SetWidth(view().GetWidth() - icon_.GetWidth() - kIconGap);
  title.SetWidth(holder_.GetWidth());
  title_.SetText(text);
  if (!HasIcon()) return view().SetWidth(title.GetWidth());
  holder_.SetWidth(title.GetWidth());
  PlaceBesideIcon();
}

void CTextButton::PlaceBelowIcon(std::u16string_view text) {
  CView& title = title_.view();
  title.SetWidth(title_width_);
  title_.SetText(text);
  if (!HasIcon()) return;
  view().SetSize({title_width_, icon_.GetHeight() + title.GetHeight()});
  icon_.SetPosition({title_width_ / 2 - icon_.GetWidth() / 2, 0});
  holder_.SetPosition({0, icon_.GetHeight()});
  holder_.SetSize({title_width_, title.GetHeight()});
  title.SetPosition({title_width_ / 2 - title.GetWidth() / 2, 0});
}

void CTextButton::UpdateStateColours() {
  CButtonBase::UpdateStateColours();
  const bool highlighted = !inactive_look() && OnlyHighlighted();
  const Look look = inactive_look() ? Look::kDisabled : highlighted ? Look::kFocused : CurrentLook();
  ShowFace(look);
  ShowIcon(look);
  TakeForeground(title_.view(), highlighted ? style().highlight_text_colour : style().text_colour[look]);
}

void CTextButton::Activate() {
  const KeepAlive keep(view());
  ReportHover(false);
  if (CanReport() || (HasOwner() && properties().IsOn(Property::kClickWithoutFocus)))
    NotifyOwner(OwnerEventCode::kActivate);
  UpdateStateColours();
}

void CTextButton::ReportHover(bool entered) {
  if (properties().IsOn(Property::kHoverEvents))
    Report(entered ? OwnerEventCode::kHoverEntered : OwnerEventCode::kHoverLeft, Value(!entered));
}

void CTextButton::OnClick(const PointerEvent&) {
  if (enabled() && !properties().IsOn(Property::kActivateOnFocus)) Activate();
}

void CTextButton::OnHoverEnter(const PointerEvent& event) {
  if (!enabled() || hovered()) return;
  CButtonBase::OnHoverEnter(event);
  ReportHover(true);
}

void CTextButton::OnHoverLeave(const PointerEvent& event) {
  if (!enabled()) return;
  CButtonBase::OnHoverLeave(event);
  ReportHover(false);
}

void CTextButton::OnFocusIn() {
  CButtonBase::OnFocusIn();
  if (!properties().IsOn(Property::kActivateOnFocus)) {
    Report(OwnerEventCode::kFocusGained, Value(true));
  } else if (enabled()) {
    Activate();
  }
}

void CTextButton::OnFocusOut() {
  hovered_ = false;
  CButtonBase::OnFocusOut();
  ReportHover(false);
  Report(OwnerEventCode::kFocusLost, Value(false));
}

}  // namespace foyer
