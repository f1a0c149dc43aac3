// Makes the children of a fan chart into points that the pointer can drag, and keeps them in order.
#pragma once

#include "toolkit/containers/item_layout.h"

namespace foyer {

// The tooltip of a point being moved: its temperature and duty, below `anchor` on the screen.
void ShowFanPointTooltip(const CView& point, Point anchor);

// The temperature rises from point to point, and the duty never falls. Hidden points are not moved.
class CFanChartLayout : public ItemLayout {
 public:
  void Arrange(CView& view) override;
  void OnChildAdded(CView& view, CView& child) override;

  bool edit_enabled = true;
  // The point that the keys move last, whose tooltip follows it as a dragged one's follows the pointer.
  WeakRef<CView> moved_by_keys;

 private:
  void OnPointMoved(CView& owner);
  int CorrectedX(size_t index) const;
  int CorrectedY(size_t index, const CView& owner) const;
  void CarryNeighbours(size_t index);

  // Where the last correction left its point. Between close neighbours, a second one would undo the first.
  std::optional<std::pair<size_t, Point>> settled_;
};

}  // namespace foyer
