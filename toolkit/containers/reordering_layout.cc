/*
 * Lets panels be dragged to a new place among the items. Moves of a panel under drag reach
 * OnChildMoved, which keeps it within the drag area and lets SwapWithNeighbour trade places with
 * an item it has passed. landing_ is the place kept free for the dragged child, where Drop puts
 * it. Place and PlaceOf stand in landing_ for its real position, so that arranging through them
 * does not pull it from the pointer.
 */
#include "toolkit/containers/reordering_layout.h"

#include <algorithm>

#include "toolkit/containers/axis.h"

namespace foyer {

void ReorderingLayout::OnChildAdded(CView& view, CView& child) {
  ItemLayout::OnChildAdded(view, child);
  child.SetAcceptsPointer(true);
  child.SetExcludedFromLayout(true);  // Its moves must not arrange the others.
  CPanel* panel = child.GetDelegate() ? child.GetDelegate()->AsPanel() : nullptr;
  // A child without a panel can't be dragged, but a dragged one can still swap with it.
  if (!panel) return;
  panel->SetDrag(PanelDrag::kMove);
  // A press brings the child to the front, which counts as a change of x. So it is seen before it moves.
  child.AddListener(view, kXChanged | kYChanged, [this, &view, moved = WeakRef<CPanel>(panel)] {
    if (moved && moved->drag_tracker().active()) OnChildMoved(view, moved->view());
  });
}

void ReorderingLayout::OnChildMoved(CView& view, CView& child) {
  const Point position = PositionOf(child);
  if (dragged_ != &child) {
    // Puts a child still held from an earlier drag on its landing place before that is
    // overwritten.
    Drop();
    dragged_ = &child;
    landing_ = position;
  }
  const Rect area = DragArea(view, child);
  // The lower bound is applied last, so a child larger than the area lies at its left or top edge.
  const Point inside{std::max(area.left, std::min(position.x, area.right - child.GetWidth())),
                     std::max(area.top, std::min(position.y, area.bottom - child.GetHeight()))};
  if (inside != position) return child.SetPosition(inside);  // Which calls this again.
  SwapWithNeighbour(child);
}

void ReorderingLayout::SwapWithNeighbour(CView& dragged) {
  const ScrollAxis axis = swap_axis();
  const int origin = Along(axis, landing_);
  const int start = Along(axis, PositionOf(dragged));
  const int length = LengthAlong(axis, dragged);
  const bool forward = start >= origin + length / 2;
  // With a landing place of 100 and a length of 40, nothing swaps between 81 and 119. This also
  // ends the nested call when a swap sets the child on its new landing place.
  if (!forward && start + length / 2 > origin) return;

  // Going forward, a child of length 40 passes a neighbour from 50 to 90 once its own end reaches
  // 70, the neighbour's middle.
  const auto passed = std::ranges::find_if(items_, [&](const CView* other) {
    if (other == &dragged || !other->GetVisible()) return false;
    const int other_start = Along(axis, PositionOf(*other));
    const int middle = other_start + LengthAlong(axis, *other) / 2;
    return forward ? other_start > origin && start + length >= middle
                   : other_start < origin && start <= middle;
  });
  if (passed == items_.end()) return;
  CView& neighbour = **passed;
  std::iter_swap(passed, std::ranges::find(items_, &dragged));
  // The neighbour's old place is read before it moves, and becomes the new landing place.
  neighbour.SetPosition(std::exchange(landing_, PositionOf(neighbour)));
  dragged.SetPosition(landing_);
}

bool ReorderingLayout::Drop() {
  // Emptied before the move, so that Place and PlaceOf treat the child like the others from here
  // on.
  CView* child = std::exchange(dragged_, nullptr).get();
  if (child) child->SetPosition(landing_);
  return child != nullptr;
}

void ReorderingLayout::Place(CView& child, Point position) {
  if (dragged_ == &child) {
    landing_ = position;
  } else {
    child.SetPosition(position);
  }
}

Point ReorderingLayout::PlaceOf(const CView& child) const {
  return dragged_ == &child ? landing_ : PositionOf(child);
}

}  // namespace foyer
