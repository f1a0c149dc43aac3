#include "platform/support/event.h"

#include <algorithm>

#include "platform/support/pool.h"

namespace foyer {
namespace {

using TimerTicks = std::chrono::duration<uint64_t, std::ratio<1, 10'000'000>>;

}  // namespace

struct Event::State : std::enable_shared_from_this<State> {
  static void EFIAPI Dispatch(uefi::Event, void* context) {
    // The reference keeps the function alive when it closes its own event.
    const std::shared_ptr<State> state = static_cast<State*>(context)->shared_from_this();
    state->notify();
  }

  uefi::Event event = nullptr;
  void* registration = nullptr;
  Notify notify;
};

Event& Event::operator=(Event&& other) noexcept {
  Close();
  state_ = std::move(other.state_);
  return *this;
}

Result<Event> Event::Make(uint32_t type, uefi::Tpl tpl, Notify notify, const Guid* group) {
  auto state = std::make_shared<State>();
  const uefi::EventNotify dispatch = notify ? State::Dispatch : nullptr;
  state->notify = std::move(notify);
  TRY(group ? Boot().CreateEventEx(type, tpl, dispatch, state.get(), group, &state->event)
            : Boot().CreateEvent(type, tpl, dispatch, state.get(), &state->event));
  Event event;
  event.state_ = std::move(state);
  return event;
}

Result<Event> Event::Create() { return Make(uefi::kEventTimer, uefi::Tpl::kCallback, nullptr, nullptr); }

Result<Event> Event::OnSignal(Notify notify, uefi::Tpl tpl) {
  return Make(uefi::kEventTimer | uefi::kEventNotifySignal, tpl, std::move(notify), nullptr);
}

Result<Event> Event::OnGroup(const Guid& group, Notify notify, uefi::Tpl tpl) {
  return Make(uefi::kEventNotifySignal, tpl, std::move(notify), &group);
}

Result<Event> Event::OnProtocol(const Guid& protocol, Notify notify) {
  Event event = TRY(Make(uefi::kEventNotifySignal, uefi::Tpl::kCallback, std::move(notify), nullptr));
  TRY(Boot().RegisterProtocolNotify(&protocol, event.get(), &event.state_->registration));
  return event;
}

uefi::Event Event::get() const { return state_ ? state_->event : nullptr; }

Status Event::SetPeriodic(std::chrono::microseconds period) {
  return Boot().SetTimer(get(), uefi::TimerDelay::kPeriodic, TimerTicks(period).count());
}

Status Event::SetRelative(std::chrono::microseconds delay) {
  return Boot().SetTimer(get(), uefi::TimerDelay::kRelative, TimerTicks(delay).count());
}

Status Event::CancelTimer() { return Boot().SetTimer(get(), uefi::TimerDelay::kCancel, 0); }

// Fails only for an event that is not open, and this one is ours until Close.
void Event::Signal() { IgnoreStatus(Boot().SignalEvent(get())); }

bool Event::Check() { return Boot().CheckEvent(get()) == Status::kSuccess; }

Handle Event::NextHandle() {
  size_t count = 0;
  PoolPtr<Handle> handles;
  const Status status = Boot().LocateHandleBuffer(uefi::LocateSearchType::kByRegisterNotify, nullptr,
                                                  state_->registration, &count, std::out_ptr(handles));
  return Succeeded(status) && count > 0 ? *handles : nullptr;
}

void Event::Close() {
  if (!state_) return;
  IgnoreStatus(Boot().CloseEvent(state_->event));
  state_.reset();
}

void SignalEventGroup(const Guid& group) {
  if (auto member = Event::OnGroup(group, [] {})) member->Signal();
}

uefi::Tpl CurrentTpl() {
  const uefi::Tpl level = Boot().RaiseTpl(uefi::Tpl::kHighLevel);
  Boot().RestoreTpl(level);
  return level;
}

ScopedTpl::ScopedTpl(uefi::Tpl level) : previous_(Boot().RaiseTpl(std::max(level, CurrentTpl()))) {}

}  // namespace foyer
