/*
 * Scrolls a row of children and moves the focus along it. Keys and the Left and Right events of
 * children both end in Step, which finds the neighbour, brings it into view and then focuses it.
 */
#include "toolkit/containers/horizontal_list_container.h"

#include "toolkit/containers/axis.h"

namespace foyer {

CHorizontalListContainer::CHorizontalListContainer(CView& parent)
    : CWidget(parent),
      scroller_(Create<CListScroller>(content_view(), Axes::kBoth)),
      row_(CView::Create(scroller_.view())),
      layout_(row_.SetEventSink<CLinearLayout>(ScrollAxis::kHorizontal)) {
  SetClassId(&kClassId);
  scroller_.Attach(row_);
  row_.SetAutoSize(true);
}

void CHorizontalListContainer::SetProperties(const PropertyList& properties) {
  CWidget::SetProperties(properties);
  layout_.start = ScaleX(properties.Get(Property::kListStart).value_or(0));
  layout_.spacing = ScaleX(properties.Get(Property::kListSpacing).value_or(0));
  row_.Arrange();
}

bool CHorizontalListContainer::OnKey(KeyKind key) {
  if (const std::optional<Direction> direction = DirectionOf(key)) return Step(*direction);
  if (key != KeyKind::kHome && key != KeyKind::kEnd) return false;
  const bool home = key == KeyKind::kHome;
  CView* end = GetFocusManager().Find(home ? FocusKind::kFirstEnabled : FocusKind::kLastEnabled);
  // Home scrolls to the very first child, even if that one cannot take the focus and a later one
  // gets it.
  if (const CView* target = home ? row_.GetFirstChild() : end; end && target) Reveal(*target);
  return FocusIfFound(end);
}

bool CHorizontalListContainer::Step(Direction direction) {
  const bool wrap = !properties().IsOn(Property::kNoWrap);
  // Held weakly because the focus change may run handlers that destroy the view; it is checked
  // again before Enter is sent.
  const WeakRef<CView> next = FindBesideFocus(view(), direction, wrap);
  if (!next) {
    // At the start of a list that does not wrap, Left is handed up so that a container above can
    // act on it.
    if (!wrap && direction == Direction::kBackward) view().PostEventUp(ViewEventCode::kLeft);
    return false;
  }
  Reveal(*next);
  SetKeyFocus(*next);
  if (LiveView(next) && properties().IsOn(Property::kActivateOnMove)) next->OnKey(KeyKind::kEnter);
  return true;
}

void CHorizontalListContainer::Reveal(const CView& child) {
  if (!child.IsInside(row_)) return;
  // A row still in motion would make the positions measured below out of date.
  StopScrolling();
  scroller_.StopGlide();
  // In a viewport 300 wide, a child 80 wide at 250 ends at 330 and sticks out at the end. The
  // start is tested first, so it wins for a child too wide to fit.
  for (ScrollEdge edge : {ScrollEdge::kStart, ScrollEdge::kEnd}) {
    if (SticksOut(child, content_view(), ScrollAxis::kHorizontal, edge))
      return ScrollIntoView(row_, child, content_view(), layout_.spacing, ScrollAxis::kHorizontal, edge);
  }
}

void CHorizontalListContainer::OnEvent(ViewEventCode code) {
  if (code == ViewEventCode::kLeft || code == ViewEventCode::kRight) {
    Step(*DirectionOf(code));
  } else if (code == ViewEventCode::kFocusGained) {
    // Posts the event up itself, so this branch does not pass it on again.
    AdoptFocus(view());
    view().UpdateFocusedChild();
  } else {
    view().PostEventUp(code);
  }
}

void CHorizontalListContainer::OnWidthChanged() {
  CWidget::OnWidthChanged();
  // The row's width is not set here; that is left to its auto size.
  scroller_.view().SetWidth(content_view().GetWidth());
}

void CHorizontalListContainer::OnHeightChanged() {
  CWidget::OnHeightChanged();
  row_.SetHeight(content_view().GetHeight());
  scroller_.view().SetHeight(content_view().GetHeight());
}

}  // namespace foyer
