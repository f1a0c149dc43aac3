// Places children one after another, in a column or a row.
#pragma once

#include "toolkit/containers/item_layout.h"
#include "toolkit/views/widget.h"

namespace foyer {

// Leaves the other coordinate alone, and skips children that are hidden or excluded from layout.
class CLinearLayout : public ItemLayout {
 public:
  explicit CLinearLayout(ScrollAxis axis = ScrollAxis::kVertical) : axis(axis) {}

  void Arrange(CView& view) override;

  ScrollAxis axis;
  int start = 0;
  int spacing = 0;
};

}  // namespace foyer
