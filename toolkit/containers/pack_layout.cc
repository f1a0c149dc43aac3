/*
 * Packs children of differing sizes greedily, in the order of the view's chain or its reverse.
 * Arrange lists the obstacles, then asks FindPlace for a place for each remaining child and adds
 * the result to the list. Earlier children are not moved to make room for later ones, so the order
 * shapes the outcome.
 */
#include "toolkit/containers/pack_layout.h"

#include <algorithm>

#include "toolkit/containers/axis.h"

namespace foyer {
namespace {

// Packing from the bottom right has distances of its own.
constexpr int kRightMargin = 10;
constexpr int kLeftwardGap = 15;

Rect PlaceOf(const CView& view) { return Rect::At(PositionOf(view), view.GetSize()); }

}  // namespace

void CPackLayout::Arrange(CView& view) {
  std::vector<CView*> children;
  for (CView& child : view.children()) children.push_back(&child);
  if (from_bottom_right) std::ranges::reverse(children);

  std::vector<Rect> placed;
  // Obstacles go in first, so that children ahead of them in the chain avoid them too.
  for (const CView* child : children) {
    if (child->GetExcludedFromLayout()) placed.push_back(PlaceOf(*child));
  }
  for (CView* child : children) {
    if (child->GetExcludedFromLayout()) continue;
    const Point place = FindPlace(child->GetSize(), view.GetSize(), placed);
    if (place != PositionOf(*child)) child->SetPosition(place);
    placed.push_back(PlaceOf(*child));
  }
  // Must come before the callback, which may read arranged_height().
  arranged_height_ = MeasureHeight(view);
  if (on_arranged) on_arranged();
}

Point CPackLayout::FindPlace(Size size, Size room, std::span<const Rect> placed) const {
  // With a negative gap a child would never get past its obstacle.
  const Point gap{std::max(spacing.gap.x, 0), std::max(spacing.gap.y, 0)};
  // In a room 100 wide, with start 0, gaps of 5 and children of 40 by 20, the first lands at 0,
  // the second at 45. The third tries 0, 45 and 90, where it would end at 130, and so wraps to 0,
  // 25.
  Point place = spacing.start;
  if (from_bottom_right) place = {room.width - size.width - kRightMargin, room.height - size.height};
  for (;;) {
    const auto obstacle = std::ranges::find_if(
        placed, [&](const Rect& rect) { return rect.Intersects(Rect::At(place, size)); });
    if (obstacle == placed.end()) return place;
    place.x = from_bottom_right ? obstacle->left - size.width - kLeftwardGap : obstacle->right + gap.x;
    // The width is tested only after an obstacle, so a child wider than the room still gets a
    // place.
    const bool wraps = from_bottom_right ? place.x < 0 : place.x + size.width > room.width;
    if (wraps) place = {spacing.start.x, obstacle->bottom + gap.y};
  }
}

int CPackLayout::MeasureHeight(const CView& view) const {
  const CView* first = view.GetFirstChild();
  if (!first) return 0;
  int top = first->GetY();
  int bottom = top;
  for (const CView* child = first; child && child->GetVisible(); child = child->GetNextSibling()) {
    top = std::min(top, child->GetY());
    bottom = std::max(bottom, PlaceOf(*child).bottom);
  }
  // Children from y 10 to 60 with a start y of 10 need 50 + 20 = 70.
  return top == bottom ? 0 : bottom - top + 2 * spacing.start.y;
}

}  // namespace foyer
