#include "toolkit/runtime/animation.h"

#include "toolkit/runtime/animations_off.h"
#include "toolkit/runtime/clock.h"
#include "toolkit/runtime/slot_list.h"
#include "toolkit/views/view.h"

namespace foyer {
namespace {

struct CAnimationManager {
  SlotList<CAnimation> running;
  uint64_t runs_started = 0;
};

CAnimationManager& GetAnimationManager() {
  static CAnimationManager manager;
  return manager;
}

}  // namespace

CAnimation::CAnimation(CView& owner, CAnimationListener& listener, const AnimationTiming& timing,
                       uint32_t tag)
    : timing(timing), owner_(owner), listener_(listener), tag_(tag) {}

CAnimation::~CAnimation() { SetRunning(false); }

void CAnimation::SetRunning(bool running) {
  if (std::exchange(running_, running) == running) return;
  if (running) {
    GetAnimationManager().running.Add(*this);
  } else {
    GetAnimationManager().running.Remove(*this);
  }
}

void CAnimation::Start() {
  start_ = NowInMilliseconds();
  paused_at_.reset();
  run_ = ++GetAnimationManager().runs_started;
  SetRunning(true);
  listener_.OnAnimationStart(tag_);
}

void CAnimation::Stop() {
  if (running_) paused_at_ = NowInMilliseconds();
  SetRunning(false);
}

void CAnimation::Resume() {
  if (!paused_at_) return;
  start_ += NowInMilliseconds() - *std::exchange(paused_at_, std::nullopt);
  SetRunning(true);
}

void CAnimation::OnStep(double progress) {
  progress_ = timing.reversed ? 1 - progress : progress;
  listener_.OnAnimationStep(tag_, timing.easing(progress_));
}

void CAnimation::Tick() {
  if (owner_.IsRemoved()) return;
  const KeepAlive keep(owner_);
  // After each call of the listener: has it stopped, restarted or destroyed this animation?
  const auto interrupted = [this, run = run_] {
    return !GetAnimationManager().running.Contains(this) || run_ != run;
  };

  const bool skipped = AnimationsOff && !timing.repeat && !timing.ping_pong;
  const uint64_t elapsed = skipped ? UINT64_MAX : NowInMilliseconds() - start_;
  for (size_t index = 0; index < timing.key_times.size(); ++index) {
    if (!timing.key_times[index] || *timing.key_times[index] > elapsed) continue;
    timing.key_times[index].reset();
    listener_.OnAnimationKeyTime(tag_, index);
    if (interrupted()) return;
  }
  if (elapsed < timing.delay) return;
  if (elapsed - timing.delay < timing.duration)
    return OnStep(double(elapsed - timing.delay) / timing.duration);

  OnStep(1);
  if (interrupted()) return;
  SetRunning(timing.repeat || timing.ping_pong);
  listener_.OnAnimationEnd(tag_);
  if (interrupted()) return;
  start_ = NowInMilliseconds();
  if (!timing.ping_pong) return;
  timing.reversed = !timing.reversed;
  listener_.OnAnimationRestart(tag_);
}

void AnimationTick() {
  GetAnimationManager().running.ForEach([](CAnimation& animation) { animation.Tick(); });
}

bool AnyAnimationRunning() { return !GetAnimationManager().running.empty(); }

}  // namespace foyer
