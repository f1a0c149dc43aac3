#include "toolkit/containers/linear_layout.h"

#include "toolkit/containers/axis.h"

namespace foyer {

void CLinearLayout::Arrange(CView& view) {
  int position = start;
  for (CView& child : view.children()) {
    if (!child.GetVisible() || child.GetExcludedFromLayout()) continue;
    MoveAlong(axis, child, position);
    position += LengthAlong(axis, child) + spacing;
  }
  view.AutoSize();  // No child moves when the last one is hidden or removed.
}

}  // namespace foyer
