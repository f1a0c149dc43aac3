// Places children in one row or column, and makes their parent as long as they need.
#pragma once

#include "toolkit/containers/reordering_layout.h"

namespace foyer {

class CScrollerLayout : public ReorderingLayout {
 public:
  void Arrange(CView& view) override;

  ScrollAxis axis = ScrollAxis::kHorizontal;
  int start = 0;
  int spacing = 0;
  bool sizes_view = false;

 private:
  ScrollAxis swap_axis() const override { return axis; }
  Rect DragArea(const CView& view, const CView& dragged) const override;
};

}  // namespace foyer
