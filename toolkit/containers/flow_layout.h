// Places children in rows, from left to right, and starts a new row at the right edge.
#pragma once

#include "toolkit/containers/grid_spacing.h"
#include "toolkit/containers/reordering_layout.h"

namespace foyer {

class CFlowLayout : public ReorderingLayout {
 public:
  void Arrange(CView& view) override;

  GridSpacing spacing;

 private:
  ScrollAxis swap_axis() const override { return ScrollAxis::kHorizontal; }
  Rect DragArea(const CView& view, const CView& dragged) const override;
};

}  // namespace foyer
