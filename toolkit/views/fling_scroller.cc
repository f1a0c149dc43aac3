#include "toolkit/views/fling_scroller.h"

#include <algorithm>
#include <cmath>

namespace foyer {
namespace {

constexpr double kDeceleration = 1400;  // Pixels a second, each second.
constexpr double kShortestGlide = 0.5;  // Seconds.
// Two reports may come within microseconds; the distance must still fit a coordinate.
constexpr double kTopSpeed = 100'000;

int WholeSpeed(double speed) { return std::clamp(speed, -kTopSpeed, kTopSpeed); }
double StoppingTime(int speed) { return std::abs(speed) / kDeceleration; }

int RestingPlace(int start, int speed, int grid) {
  const int end = start + speed * StoppingTime(speed) / 2;
  if (speed < 0) grid = -grid;
  return grid == 0 ? end : grid * ((end + grid / 2) / grid);
}

}  // namespace

CFlingScroller::CFlingScroller(CView& owner, Axes axes)
    : tracker_(&owner, axes), glide_(owner, *this, {.easing = EaseOutQuad}) {}

void CFlingScroller::Press() {
  glide_.Stop();
  tracker_.Begin();
}

void CFlingScroller::Release() {
  tracker_.End();
  const Point speed{WholeSpeed(tracker_.velocity().x), WholeSpeed(tracker_.velocity().y)};
  const bool glides =
      (tracker_.axes != Axes::kY && speed.x != 0) || (tracker_.axes != Axes::kX && speed.y != 0);
  if (!glides || tracker_.thumb_drag || !tracker_.target) return;

  start_ = {tracker_.target->GetX(), tracker_.target->GetY()};
  end_ = {RestingPlace(start_.x, speed.x, grid_.width), RestingPlace(start_.y, speed.y, grid_.height)};
  glide_.timing.duration = 1000 * std::max({StoppingTime(speed.x), StoppingTime(speed.y), kShortestGlide});
  glide_.Start();
}

void CFlingScroller::OnAnimationStep(uint32_t, double progress) {
  tracker_.Place(Interpolate(start_, end_, progress));
}

}  // namespace foyer
