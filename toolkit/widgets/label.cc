/*
 * Shows the value in the text child label_ and sizes the widget around it. SetProperties passes
 * font, alignment and automatic sizing to the child and settles minimum_height_, which SetValue
 * then enforces after each fit.
 */
#include "toolkit/widgets/label.h"

namespace foyer {

CLabel::CLabel(CView& parent) : CTextControl(parent) {
  constexpr int kFirstWidth = 300;
  label_.format.vertical_alignment = VerticalAlignment::kTop;
  label_.view().SetAutoHeight(true);
  label_.view().SetWidth(kFirstWidth);
}

void CLabel::SetProperties(const PropertyList& properties) {
  CTextControl::SetProperties(properties);
  properties.Read(Property::kTextAlignX, label_.horizontal_alignment);
  properties.Read(Property::kTextAlignY, label_.format.vertical_alignment);
  properties.Read(Property::kTextFit, label_.format.fit);
  properties.Read(Property::kMinimumHeight, minimum_height_);
  GiveFont(label_);
  TakeBackground(label_.view(), style().background[Look::kNormal]);
  label_.view().SetAutoHeight(view().GetAutoHeight());
  label_.view().SetAutoWidth(view().GetAutoWidth());
  // A fixed height overrides kMinimumHeight, so a short text cannot leave the widget lower than it
  // was laid out.
  if (!view().GetAutoHeight()) minimum_height_ = view().GetHeight();
  StretchHeight(label_);
  UpdateStateColours();
}

void CLabel::SetValue(Value value) {
  CTextControl::SetValue(std::move(value));
  if (const auto text = ValueToText(value_, value_type())) label_.SetText(*text);
  // The height may change twice, and the parent need arrange only once.
  const LayoutHold hold(view().GetParent());
  FitAround(label_);
  // With a minimum of 40, a text that needs 25 gets 40. An empty label is not raised.
  if (!label_.text().empty() && view().GetHeight() < minimum_height_) view().SetHeight(minimum_height_);
}

void CLabel::OnClick(const PointerEvent&) {
  if (!enabled()) return;
  UpdateStateColours();
  // The owner is told last, so nothing here touches the label after its handler has run.
  NotifyOwner(OwnerEventCode::kLabelClick);
}

}  // namespace foyer
