// Progress over time, reported once in each pass of the loop.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "toolkit/graphics/geometry.h"

namespace foyer {

class CView;

using Easing = double (*)(double progress);
constexpr double EaseLinear(double t) { return t; }
constexpr double EaseOutQuad(double t) { return t * (2 - t); }
constexpr double EaseInCubic(double t) { return t * t * t; }

// Truncates.
constexpr Point Interpolate(Point from, Point to, double progress) {
  return {int((to.x - from.x) * progress + from.x), int((to.y - from.y) * progress + from.y)};
}

// A listener may start, stop or destroy any animation, also the one that calls it.
class CAnimationListener {
 public:
  virtual void OnAnimationStart(uint32_t /*tag*/) {}
  virtual void OnAnimationStep(uint32_t tag, double eased_progress) = 0;
  virtual void OnAnimationEnd(uint32_t /*tag*/) {}
  virtual void OnAnimationRestart(uint32_t /*tag*/) {}
  virtual void OnAnimationKeyTime(uint32_t /*tag*/, size_t /*index*/) {}

 protected:
  ~CAnimationListener() = default;
};

// Times are in milliseconds.
struct AnimationTiming {
  uint32_t duration = 0;
  Easing easing = EaseLinear;
  uint32_t delay = 0;     // No steps meanwhile.
  bool reversed = false;  // From 1 to 0.
  bool repeat = false;
  bool ping_pong = false;
  std::array<std::optional<uint32_t>, 5> key_times;  // Each is reported once, and then cleared.
};

class CAnimation {
 public:
  // `owner` is the view of the listener's element. It is kept alive while the listener is called.
  CAnimation(CView& owner, CAnimationListener& listener, const AnimationTiming& timing = {},
             uint32_t tag = 0);
  ~CAnimation();
  CAnimation(const CAnimation&) = delete;
  CAnimation& operator=(const CAnimation&) = delete;

  // From the beginning, also when it is running.
  void Start();
  // No end is reported. Resume goes on from the same progress.
  void Stop();
  void Resume();

  bool running() const { return running_; }
  // Before easing.
  double progress() const { return progress_; }

  AnimationTiming timing;

 private:
  friend void AnimationTick();

  void SetRunning(bool running);
  void Tick();
  void OnStep(double progress);

  CView& owner_;
  CAnimationListener& listener_;
  uint32_t tag_;
  uint64_t run_ = 0;  // Tells one start from the next.
  uint64_t start_ = 0;
  std::optional<uint64_t> paused_at_;
  double progress_ = 0;
  bool running_ = false;
};

inline void StartAnimation(CAnimation& animation) { animation.Start(); }

// Advances every running animation. Called by the loops.
void AnimationTick();
bool AnyAnimationRunning();

}  // namespace foyer
