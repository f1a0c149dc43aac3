// Move or resize a view with the pointer, between a press and its release.
#pragma once

#include <array>
#include <optional>

#include "toolkit/views/view.h"

namespace foyer {

enum class Axes : uint8_t { kX, kY, kBoth };

// Either end may be absent. Where the lower exceeds the upper, the upper wins.
struct Limits {
  std::optional<int> lower;
  std::optional<int> upper;

  int Clamp(int value) const;
};

// While it is active, the pointer dispatcher gives it every move.
class PointerTracker {
 public:
  virtual ~PointerTracker();
  PointerTracker(const PointerTracker&) = delete;
  PointerTracker& operator=(const PointerTracker&) = delete;

  // Starts at the application's pointer position. Does nothing without a target.
  virtual void Begin();
  virtual void Move(Point pointer) = 0;
  virtual void End();
  bool active() const { return active_; }

  WeakRef<CView> target;
  Axes axes = Axes::kBoth;
  Limits x_limits;
  Limits y_limits;

 protected:
  PointerTracker(CView* target, Axes axes) : target(target), axes(axes) {}

  Point begin_pointer_;

 private:
  bool active_ = false;
};

// In pixels a second.
struct Velocity {
  double x = 0;
  double y = 0;
};

// The limits are those of the target's position.
class CDragTracker : public PointerTracker {
 public:
  explicit CDragTracker(CView* target, Axes axes = Axes::kBoth) : PointerTracker(target, axes) {}

  void Begin() override;
  void Move(Point pointer) override;
  void End() override;

  // Of the drag that ended last; zero after one too short to measure.
  Velocity velocity() const { return velocity_; }

  // Puts the target within the limits, on the tracker's axes.
  void Place(Point position);

  // The pointer holds a scroll bar's thumb: the target moves against it, by its travel times the target's
  // height over the height of the target's parent.
  bool thumb_drag = false;
  // Unless the thumb is longer than its share, and then this is how far it can move: the target moves by
  // as much of its own travel as the thumb moved of this.
  int thumb_travel = 0;

 private:
  void SampleVelocity(Point pointer);

  Point begin_absolute_;
  Point last_pointer_;
  uint64_t last_time_ = 0;
  std::array<Velocity, 5> samples_;
  size_t sample_count_ = 0;
  Velocity velocity_;
};

// The limits are those of the target's size.
class CResizeTracker : public PointerTracker {
 public:
  explicit CResizeTracker(CView* target, Axes axes = Axes::kBoth) : PointerTracker(target, axes) {}

  void Begin() override;
  void Move(Point pointer) override;

 private:
  Size begin_size_;
};

}  // namespace foyer
