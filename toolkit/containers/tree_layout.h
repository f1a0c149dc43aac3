// Stacks a tree node's title and its child nodes, indented.
#pragma once

#include "toolkit/containers/grid_spacing.h"
#include "toolkit/containers/item_layout.h"

namespace foyer {

class CTreeLayout : public ItemLayout {
 public:
  static constexpr int kIndent = 20;

  void Arrange(CView& view) override;
  void OnChildRemoved(CView& view, CView& child) override;
  // The height that the visible children need.
  int extent() const { return extent_; }

  GridSpacing spacing;

 private:
  int extent_ = 0;
};

}  // namespace foyer
