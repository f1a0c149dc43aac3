/*
 * Stacks the visible children downwards and records the height they need for extent().
 */
#include "toolkit/containers/tree_layout.h"

namespace foyer {

void CTreeLayout::Arrange(CView& view) {
  const int top = spacing.start.y;
  int y = top;
  int bottom = top;
  for (CView& child : view.children()) {
    if (!child.GetVisible()) continue;
    child.SetPosition({spacing.start.x + kIndent, y});
    bottom = y + child.GetHeight();
    y = bottom + spacing.gap.y;
  }
  // With top 5, gap 2 and two children of 23, bottom is 53 and the extent 58.
  extent_ = bottom == top ? 0 : bottom + top;
}

void CTreeLayout::OnChildRemoved(CView& view, CView& child) {
  ItemLayout::OnChildRemoved(view, child);
  view.NotifyListeners(kLayoutChanged);  // The node shrinks even when no other child moves.
}

}  // namespace foyer
