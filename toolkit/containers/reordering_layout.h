// The base of layouts whose children the user rearranges by dragging.
#pragma once

#include "toolkit/containers/item_layout.h"
#include "toolkit/views/widget.h"

namespace foyer {

// A dragged child trades places with a neighbour whose middle it passes. The items are kept in the user's
// order.
class ReorderingLayout : public ItemLayout {
 public:
  // Makes the child draggable.
  void OnChildAdded(CView& view, CView& child) override;

  // Puts the dragged child into its place. False when there was none.
  bool Drop();

 protected:
  // For Arrange. While a child is dragged, only the place where it will land moves.
  void Place(CView& child, Point position);
  // Where a child is, or will be when it is dropped.
  Point PlaceOf(const CView& child) const;

  // The axis along which children trade places.
  virtual ScrollAxis swap_axis() const = 0;
  // The area within `view` that the dragged child must stay in.
  virtual Rect DragArea(const CView& view, const CView& dragged) const = 0;

 private:
  void OnChildMoved(CView& view, CView& child);
  void SwapWithNeighbour(CView& dragged);

  WeakRef<CView> dragged_;
  Point landing_;
};

}  // namespace foyer
