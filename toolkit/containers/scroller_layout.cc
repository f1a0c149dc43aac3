/*
 * Strings the visible children along one axis, through the base's PlaceOf and Place so that a drag
 * in progress is respected, and can then resize the parent to fit. DragArea keeps a dragged child
 * in its own lane.
 */
#include "toolkit/containers/scroller_layout.h"

#include "toolkit/containers/axis.h"

namespace foyer {

void CScrollerLayout::Arrange(CView& view) {
  int position = start;
  int end = 0;
  for (CView* child : items()) {
    if (!child->GetVisible()) continue;
    Point place = PlaceOf(*child);
    (axis == ScrollAxis::kVertical ? place.y : place.x) = position;
    Place(*child, place);
    end = position + LengthAlong(axis, *child);
    position = end + spacing;
  }

  // A strip whose first child is hidden is measured from 0.
  const int beginning = !items().empty() && items().front()->GetVisible() ? start : 0;
  // With start 10, spacing 5 and children of 30 and 40, end is 85 and the extent 85 - 10 + 20 =
  // 95.
  const int extent = end == beginning ? 0 : end - beginning + 2 * start;
  if (sizes_view && LengthAlong(axis, view) != extent) ResizeAlong(axis, view, extent);
}

Rect CScrollerLayout::DragArea(const CView& view, const CView& dragged) const {
  const Rect lane = Rect::At(PlaceOf(dragged), dragged.GetSize());
  if (axis == ScrollAxis::kVertical) return {lane.left, start, lane.right, view.GetHeight() - start};
  return {start, lane.top, view.GetWidth() - start, lane.bottom};
}

}  // namespace foyer
