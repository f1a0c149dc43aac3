// A view's geometry along one axis, for code that serves both rows and columns.
#pragma once

#include "toolkit/graphics/screen_scale.h"
#include "toolkit/views/widget.h"

namespace foyer {

constexpr int Along(ScrollAxis axis, Point point) {
  return axis == ScrollAxis::kVertical ? point.y : point.x;
}

inline Point PositionOf(const CView& view) { return {view.GetX(), view.GetY()}; }

inline int LengthAlong(ScrollAxis axis, const CView& view) {
  return Along(axis, {view.GetWidth(), view.GetHeight()});
}

inline void MoveAlong(ScrollAxis axis, CView& view, int position) {
  axis == ScrollAxis::kVertical ? view.SetY(position) : view.SetX(position);
}

inline void ResizeAlong(ScrollAxis axis, CView& view, int length) {
  axis == ScrollAxis::kVertical ? view.SetHeight(length) : view.SetWidth(length);
}

inline int ScaleAlong(ScrollAxis axis, int length) {
  return axis == ScrollAxis::kVertical ? ScaleY(length) : ScaleX(length);
}

// Whether `view` reaches beyond that edge of `viewport`.
inline bool SticksOut(const CView& view, const CView& viewport, ScrollAxis axis, ScrollEdge edge) {
  const int start = Along(axis, {viewport.RelativeX(view), viewport.RelativeY(view)});
  return edge == ScrollEdge::kStart ? start < 0
                                    : start + LengthAlong(axis, view) > LengthAlong(axis, viewport);
}

}  // namespace foyer
