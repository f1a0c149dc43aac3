/*
 * Follows the pointer from press to release and moves or resizes a target by the distance from
 * where the press began. Begin records the starting state and registers with the pointer
 * dispatcher, Move applies the travel within the limits, and End unregisters. A drag also samples
 * the pointer's speed on the way, from which End works out a velocity.
 */
#include "toolkit/views/trackers.h"

#include <algorithm>
#include <cstdlib>

#include "platform/hardware.h"
#include "toolkit/runtime/application.h"
#include "toolkit/runtime/clock.h"
#include "toolkit/runtime/pointer_dispatcher.h"

namespace foyer {
namespace {

// A drag that ends this near its beginning has no velocity.
constexpr int kRestingDistance = 10;

}  // namespace

// A missing bound is replaced by the value itself and so has no effect. The upper bound is applied
// last and wins if the two cross.
int Limits::Clamp(int value) const {
  value = std::max(value, lower.value_or(value));
  return std::min(value, upper.value_or(value));
}

PointerTracker::~PointerTracker() { PointerTracker::End(); }

void PointerTracker::Begin() {
  if (!target) return;
  begin_pointer_ = GetApplication().pointer;
  active_ = true;
  GetPointerDispatcher().AddTracker(*this);
}

void PointerTracker::End() {
  // The exchange makes a second End harmless, as when the destructor follows a release.
  if (std::exchange(active_, false)) GetPointerDispatcher().RemoveTracker(*this);
}

void CDragTracker::Begin() {
  PointerTracker::Begin();
  if (target) begin_absolute_ = target->GetBounds().origin();
  last_pointer_ = begin_pointer_;
  last_time_ = hardware::ReadTimeStampCounter();
  sample_count_ = 0;
}

void CDragTracker::Move(Point pointer) {
  SampleVelocity(pointer);
  const CView* parent = target ? target->GetParent() : nullptr;
  if (!active() || !parent) return;
  Point travel = pointer - begin_pointer_;
  // The target moves against the thumb. With a target 1000 high in a parent of 200, 30 pixels down
  // give -30 * 1000 / 200 = -150 by share; with a thumb_travel of 160 they give -30 * 800 / 160,
  // also -150.
  if (thumb_drag && parent->GetHeight() > 0) {
    const bool by_share = thumb_travel <= 0;
    const int64_t reach = by_share ? target->GetHeight() : target->GetHeight() - parent->GetHeight();
    travel = {0, int(-int64_t{travel.y} * reach / (by_share ? parent->GetHeight() : thumb_travel))};
  }
  // The start is kept in the coordinates of GetBounds, so the parent's present origin is taken off
  // to get a position within it.
  Place(begin_absolute_ + travel - parent->GetBounds().origin());
}

void CDragTracker::Place(Point position) {
  // Holds the view through both setters, should the first lead to its removal.
  const Ref<CView> view(target.get());
  if (!view) return;
  if (axes != Axes::kY) view->SetX(x_limits.Clamp(position.x));
  if (axes != Axes::kX) view->SetY(y_limits.Clamp(position.y));
}

void CDragTracker::SampleVelocity(Point pointer) {
  constexpr double kShortestInterval = 0.001;
  const uint64_t now = hardware::ReadTimeStampCounter();
  const uint64_t ticks = now - std::exchange(last_time_, now);
  // Two samples on the same tick would otherwise divide by zero.
  const double seconds = ticks == 0 ? kShortestInterval : double(ticks) / GetTscFrequency();
  const Point step = pointer - std::exchange(last_pointer_, pointer);
  samples_[sample_count_++ % samples_.size()] = {step.x / seconds, step.y / seconds};
}

void CDragTracker::End() {
  PointerTracker::End();
  velocity_ = {};
  const Point travel = GetApplication().pointer - begin_pointer_;
  const bool moved = std::max(std::abs(travel.x), std::abs(travel.y)) > kRestingDistance;
  // Too few samples to fill the array, or a travel of 10 or less on both axes, leave the velocity
  // at zero. The count is reset either way.
  if (std::exchange(sample_count_, 0) < samples_.size() || !moved) return;
  for (const Velocity& sample : samples_) {
    velocity_.x += sample.x / samples_.size();
    velocity_.y += sample.y / samples_.size();
  }
}

void CResizeTracker::Begin() {
  PointerTracker::Begin();
  if (target) begin_size_ = target->GetSize();
}

void CResizeTracker::Move(Point pointer) {
  const Ref<CView> view(target.get());
  if (!active() || !view) return;
  const Point travel = pointer - begin_pointer_;
  if (axes != Axes::kY) view->SetWidth(x_limits.Clamp(begin_size_.width + travel.x));
  if (axes != Axes::kX) view->SetHeight(y_limits.Clamp(begin_size_.height + travel.y));
}

}  // namespace foyer
