/*
 * Fills rows from the left, with the tallest child of a row deciding where the next one starts.
 */
#include "toolkit/containers/flow_layout.h"

namespace foyer {

void CFlowLayout::Arrange(CView& view) {
  Point position = spacing.start;
  int row_height = 0;
  for (CView* child : items()) {
    if (!child->GetVisible()) continue;
    // The gap counts towards the fit. In a width of 300, from x 10 with gap 5, three children of
    // 90 end at 295 and a fourth wraps.
    const int advance = child->GetWidth() + spacing.gap.x;
    if (position.x + advance > view.GetWidth())
      position = {spacing.start.x, position.y + std::exchange(row_height, 0) + spacing.gap.y};
    Place(*child, position);
    row_height = std::max(row_height, child->GetHeight());
    position.x += advance;
  }
}

Rect CFlowLayout::DragArea(const CView& view, const CView&) const {
  const Point inset = spacing.start;
  return {inset.x, inset.y, view.GetWidth() - inset.x, view.GetHeight() - inset.y};
}

}  // namespace foyer
