#include "toolkit/widgets/control.h"

#include "toolkit/graphics/screen_scale.h"

namespace foyer {

void CControl::SetState(WidgetState state) {
  CWidget::SetState(state);
  if (state != WidgetState::kHidden) UpdateStateColours();
}

void CControl::OnHoverEnter(const PointerEvent& event) {
  if (!enabled() || hovered()) return;
  CWidget::OnHoverEnter(event);
  UpdateStateColours();
}

void CControl::OnHoverLeave(const PointerEvent& event) {
  if (!enabled()) return;
  CWidget::OnHoverLeave(event);
  UpdateStateColours();
}

void CControl::OnFocusIn() {
  CWidget::OnFocusIn();
  UpdateStateColours();
}

void CControl::OnFocusOut() {
  CWidget::OnFocusOut();
  UpdateStateColours();
}

// A view that fits itself around its content would grow for ever if the margin pushed the content out of it.
void CControl::OnWidthChanged() {
  if (!view().GetAutoSize() && !view().GetAutoWidth()) return CWidget::OnWidthChanged();
  content_view().SetWidth(view().GetWidth() - content_view().GetX());
}

void CControl::OnHeightChanged() {
  if (!view().GetAutoSize() && !view().GetAutoHeight()) return CWidget::OnHeightChanged();
  content_view().SetHeight(view().GetHeight() - content_view().GetY());
}

bool CControl::ActivateOnEnter(KeyKind key) {
  if (key != KeyKind::kEnter) return CWidget::OnKey(key);
  Activate();
  return true;
}

CTextLabel& CControl::CreateTextLabel(CView& parent) {
  constexpr int kFontSize = 20;
  CTextLabel& label = Create<CTextLabel>(parent);
  label.font_size = ScaleY(kFontSize);
  label.view().SetForegroundColour(style().text_colour[Look::kNormal]);
  return label;
}

void CControl::GiveFont(CTextLabel& label) const {
  if (style().font) label.font_key = style().font;
  if (style().font_size != 0) label.font_size = style().font_size;
  label.view().SetNeedsRepaint();
}

void CControl::StretchWidth(CTextLabel& label) const {
  if (!label.view().GetAutoWidth()) label.view().SetWidth(content_view().GetWidth());
}

void CControl::StretchHeight(CTextLabel& label) const {
  if (!label.view().GetAutoHeight()) label.view().SetHeight(content_view().GetHeight());
}

void CControl::FitAround(const CTextLabel& label) {
  const CView& text = label.view();
  const bool empty = label.text().empty();
  if (text.GetAutoHeight()) view().SetHeight(empty ? 0 : content_view().GetY() + text.GetHeight());
  if (text.GetAutoWidth()) view().SetWidth(empty ? 0 : content_view().GetX() + text.GetWidth());
}

void CControl::ShowColours(Look look, CTextLabel& label) {
  ShowFrameColours(look);
  TakeForeground(label.view(), style().text_colour[look]);
  const Colour background = style().background[look];
  const bool applies = background != kTransparent || look == Look::kNormal;
  if (applies && background != view().GetBackgroundColour()) view().SetBackgroundColour(background);
}

void TakeForeground(CView& view, Colour colour) {
  if (colour != kTransparent && colour != view.GetForegroundColour()) view.SetForegroundColour(colour);
}

void TakeBackground(CView& view, Colour colour) {
  if (colour != kTransparent && colour != view.GetBackgroundColour()) view.SetBackgroundColour(colour);
}

bool ShowImage(CView& view, const ImageSource& source) {
  if (!source) return false;
  if (Image image = source.Load(); image != view.GetImage()) view.SetImage(std::move(image));
  if (!view.GetImageShown()) view.SetImageShown(true);
  return true;
}

void HideImage(CView& view) {
  if (view.GetImageShown()) view.SetImageShown(false);
}

void ImageProperties::Read(const PropertyList& properties, ImageSource& source) const {
  properties.Read(id, source.id);
  properties.Read(package, source.package);
  if (properties.Has(file)) source.file = properties.Get<uefi::Guid>(file);
}

}  // namespace foyer
