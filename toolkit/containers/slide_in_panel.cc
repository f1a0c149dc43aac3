/*
 * Slides a panel sideways by animating its view between a remembered home position and one panel
 * width to the right of it. The hover handlers decide when to start, Slide sets open_ and starts
 * the animation, and the animation callbacks read open_ for the direction. The children sit in a
 * view of their own, which follows the size of the content view.
 */
#include "toolkit/containers/slide_in_panel.h"

#include "toolkit/containers/axis.h"
#include "toolkit/containers/focus_routing.h"
#include "toolkit/widgets/control.h"

namespace foyer {

CSlideInPanel::CSlideInPanel(CView& parent)
    : CWidget(parent),
      children_(CView::Create(content_view())),
      layout_(children_.SetEventSink<CLinearLayout>()),
      animation_(view(), *this, {.duration = 700}) {
  children_.SetVisible(false);
}

void CSlideInPanel::SetProperties(const PropertyList& properties) {
  CWidget::SetProperties(properties);
  const auto axis = properties.Get<ScrollAxis>(Property::kAxis);
  // Without a valid axis the start and spacing stay as they were too, since both are scaled along
  // it.
  if (axis == ScrollAxis::kVertical || axis == ScrollAxis::kHorizontal) {
    layout_.axis = *axis;
    layout_.start = ScaleAlong(*axis, properties.Get(Property::kListStart).value_or(0));
    layout_.spacing = ScaleAlong(*axis, properties.Get(Property::kListSpacing).value_or(0));
  }
  HideImage(view());
  // The image goes on children_ instead of the panel's view, so it shows and hides with them.
  ShowImage(children_, style().image[Look::kNormal]);
  children_.Arrange();
}

bool CSlideInPanel::OnKey(KeyKind key) {
  if (key != KeyKind::kUp && key != KeyKind::kDown) return false;
  return FocusIfFound(FindBesideFocus(view(), *DirectionOf(key)));
}

void CSlideInPanel::OnEvent(ViewEventCode code) {
  if (code == ViewEventCode::kUp || code == ViewEventCode::kDown) {
    OnKey(*NavigationKeyOf(code));
  } else if (code == ViewEventCode::kFocusGained) {
    AdoptFocus(view());
  } else {
    view().PostEventUp(code);
  }
}

void CSlideInPanel::OnHoverEnter(const PointerEvent& event) {
  constexpr int kCorner = 20;
  // On a panel 300 wide, only x from 280 on and y up to 20 open it.
  if (animation_.running() || open_ || event.x < view().GetWidth() - kCorner || event.y > kCorner) return;
  // Must be set before Slide, because the animation steps dereference it.
  if (!home_) home_ = PositionOf(view());
  Slide(true);
}

void CSlideInPanel::OnHoverLeave(const PointerEvent&) {
  if (!animation_.running() && open_ && GetApplication().pointer.x < view().GetAbsoluteX()) Slide(false);
}

void CSlideInPanel::Slide(bool open) {
  open_ = open;
  animation_.Start();
  for (CView& child : children_.children()) BroadcastFocusable(child, open);
}

void CSlideInPanel::OnAnimationStep(uint32_t, double progress) {
  const Point away = *home_ + Point{view().GetWidth(), 0};
  view().SetPosition(open_ ? Interpolate(away, *home_, progress) : Interpolate(*home_, away, progress));
  view().SetVisible(true);
  children_.SetVisible(true);
}

void CSlideInPanel::OnAnimationEnd(uint32_t) {
  // After closing too, the hidden view goes back home instead of staying one width to the right.
  view().SetPosition(*home_);
  view().SetVisible(open_);
  children_.SetVisible(open_);
}

void CSlideInPanel::OnWidthChanged() {
  CWidget::OnWidthChanged();
  children_.SetWidth(content_view().GetWidth());
}

void CSlideInPanel::OnHeightChanged() {
  CWidget::OnHeightChanged();
  children_.SetHeight(content_view().GetHeight());
}

}  // namespace foyer
