// Drags a view, and lets it glide on when it is released in motion.
#pragma once

#include "toolkit/runtime/animation.h"
#include "toolkit/views/trackers.h"

namespace foyer {

class CFlingScroller : private CAnimationListener {
 public:
  // `owner` is the view of the element that holds the scroller, and its first target.
  CFlingScroller(CView& owner, Axes axes);

  void SetTarget(CView* target) { tracker_.target = target; }
  // Of the target's position, for the drag and the glide.
  void SetXLimits(Limits limits) { tracker_.x_limits = limits; }
  void SetYLimits(Limits limits) { tracker_.y_limits = limits; }
  // See CDragTracker::thumb_drag and thumb_travel. No glide follows such a drag.
  void SetThumbDrag(bool on, int travel = 0) {
    tracker_.thumb_drag = on;
    tracker_.thumb_travel = travel;
  }
  // A glide ends on a multiple of these; 0 is anywhere.
  void SetGrid(Size grid) { grid_ = grid; }

  void Press();
  void Release();
  void StopGlide() { glide_.Stop(); }

 private:
  void OnAnimationStep(uint32_t tag, double progress) override;

  CDragTracker tracker_;
  CAnimation glide_;
  Size grid_;
  Point start_;
  Point end_;
};

}  // namespace foyer
