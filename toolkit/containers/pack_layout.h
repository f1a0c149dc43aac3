// Puts each child in the first place where it overlaps none that is already placed.
#pragma once

#include <functional>

#include "toolkit/containers/grid_spacing.h"
#include "toolkit/containers/item_layout.h"

namespace foyer {

// Children that are excluded from layout stay where they are, as obstacles. Hidden ones take their room too.
class CPackLayout : public ItemLayout {
 public:
  void Arrange(CView& view) override;

  // What the children before the first hidden one need, with the start's y as a margin above and below.
  int arranged_height() const { return arranged_height_; }

  GridSpacing spacing;
  // Leftwards from the bottom right corner, the last child first. Otherwise row by row from the top left.
  bool from_bottom_right = false;
  std::function<void()> on_arranged;

 private:
  Point FindPlace(Size size, Size room, std::span<const Rect> placed) const;
  int MeasureHeight(const CView& view) const;

  int arranged_height_ = 0;
};

}  // namespace foyer
