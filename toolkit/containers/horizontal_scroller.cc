/*
 * Shows its children on a strip inside a clipping scroller, which itself lies in the widget's
 * content view. Navigation comes in through OnKey, or through OnEvent for the keys that suit the
 * axis, and scrolls the strip towards the target before moving the focus. A drop carries the
 * layout's item order over to the view's chain, the focus order and the ids sent to the owner.
 * Those ids pair with items by index, in SetChildIds as in OnPointerUp.
 */
#include "toolkit/containers/horizontal_scroller.h"

#include "toolkit/containers/axis.h"

namespace foyer {

CHorizontalScroller::CHorizontalScroller(CView& parent)
    : CWidget(parent),
      scroller_(Create<CListScroller>(content_view(), Axes::kBoth)),
      strip_(CView::Create(scroller_.view())),
      layout_(strip_.SetEventSink<CScrollerLayout>()) {
  scroller_.Attach(strip_);
}

void CHorizontalScroller::SetProperties(const PropertyList& properties) {
  CWidget::SetProperties(properties);
  const auto axis = properties.Get<ScrollAxis>(Property::kAxis);
  // A missing axis equals neither value, so the earlier axis and distances stay and the strip is
  // merely arranged again.
  if (axis == ScrollAxis::kVertical || axis == ScrollAxis::kHorizontal) {
    axis_ = layout_.axis = *axis;
    layout_.start = ScaleAlong(*axis, properties.Get(Property::kListStart).value_or(0));
    layout_.spacing = ScaleAlong(*axis, spacing());
    layout_.sizes_view = true;

    // The bar's room is added across the axis: with a room of 12, a column of 300 by 400 gives
    // layers of 312 by 400.
    Size size = view().GetSize();
    (axis == ScrollAxis::kVertical ? size.width : size.height) +=
        properties.Get(Property::kScrollBarRoom).value_or(0);
    for (CView* layer : {&content_view(), &scroller_.view(), &strip_}) layer->SetSize(size);
  }
  strip_.Arrange();
}

void CHorizontalScroller::OnWidthChanged() {
  CWidget::OnWidthChanged();
  if (axis_ == ScrollAxis::kHorizontal) scroller_.view().SetWidth(content_view().GetWidth());
}

void CHorizontalScroller::OnHeightChanged() {
  CWidget::OnHeightChanged();
  if (axis_ == ScrollAxis::kVertical) scroller_.view().SetHeight(content_view().GetHeight());
}

void CHorizontalScroller::SetValue(Value value) {
  CWidget::SetValue(std::move(value));
  // Reads value_, as the parameter has been moved from. A value without ids leaves the children's
  // ids alone.
  if (value_.ids()) SetChildIds(*value_.ids());
}

void CHorizontalScroller::SetChildIds(const IdList& ids) {
  const auto children = layout_.items();
  // The shorter list sets the end: with 3 ids for 5 children, the last two keep theirs.
  for (size_t index = 0; index < std::min(ids.size(), children.size()); ++index)
    children[index]->SetId(ids[index]);
}

void CHorizontalScroller::ResetScroll() {
  StopScrolling();
  // A glide left running would carry the strip away from the origin again.
  scroller_.StopGlide();
  strip_.Arrange();
  strip_.SetPosition({});
}

void CHorizontalScroller::OnPointerUp(const PointerEvent&) {
  if (!layout_.Drop()) return;
  // OnKey takes the strip's first child from the view's chain, so that must match the items again.
  strip_.Relink();
  GetFocusManager().Reorder(layout_.items());
  IdList ids;
  for (const CView* child : layout_.items()) ids.push_back(child->GetId());
  NotifyOwner(OwnerEventCode::kActivate, Value(std::move(ids)));
}

bool CHorizontalScroller::OnKey(KeyKind key) {
  if (const auto direction = DirectionOf(key)) {
    Step(*direction);
    return true;
  }
  if (key != KeyKind::kHome && key != KeyKind::kEnd) return false;

  const bool home = key == KeyKind::kHome;
  CView* focus = GetFocusManager().Find(home ? FocusKind::kFirstEnabled : FocusKind::kLastEnabled);
  // Home reveals the strip's first child even if the focus goes to a later one, so that a leading
  // child that can't be focused comes back into sight too.
  if (focus)
    Reveal(home ? strip_.GetFirstChild() : focus, home ? ScrollEdge::kStart : ScrollEdge::kEnd,
           ScaleX(spacing()));
  return FocusIfFound(focus);
}

void CHorizontalScroller::Step(Direction direction) {
  const bool forward = direction == Direction::kForward;
  CView* next = FindBesideFocus(view(), direction);
  Reveal(next, forward ? ScrollEdge::kEnd : ScrollEdge::kStart, layout_.spacing);
  // With no neighbour the step goes up as kDown or kUp, whichever key it came from, and OnKey
  // still counts the key as used.
  if (!FocusIfFound(next)) view().PostEventUp(forward ? ViewEventCode::kDown : ViewEventCode::kUp);
}

void CHorizontalScroller::Reveal(const CView* target, ScrollEdge edge, int margin) {
  // The axis and the target are tested before they are dereferenced. A target that does not stick
  // out leaves a running glide alone.
  if (!axis_ || !target || !target->IsInside(strip_) || !SticksOut(*target, content_view(), *axis_, edge))
    return;
  scroller_.StopGlide();
  ScrollIntoView(strip_, *target, content_view(), margin, *axis_, edge);
}

void CHorizontalScroller::OnEvent(ViewEventCode code) {
  if (code == ViewEventCode::kFocusLost) return;
  if (code == ViewEventCode::kFocusGained) {
    AdoptFocus(view());
    return view().UpdateFocusedChild();
  }
  // A row takes Left and Right, a column every other key but Tab.
  const std::optional<KeyKind> key = NavigationKeyOf(code);
  // Until an axis is set, keys are shared out as for a row.
  const bool sideways = key == KeyKind::kLeft || key == KeyKind::kRight;
  if (key && key != KeyKind::kTab && sideways != (axis_ == ScrollAxis::kVertical)) {
    OnKey(*key);
  } else {
    view().PostEventUp(code);
  }
}

}  // namespace foyer
