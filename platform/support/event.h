// UEFI events with one owner.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/support/services.h"

namespace foyer {

// Closes its event when it is destroyed, which may happen inside its own notify function.
class Event {
 public:
  using Notify = std::function<void()>;

  Event() = default;
  Event(Event&&) = default;
  Event& operator=(Event&& other) noexcept;
  ~Event() { Close(); }

  // An event to poll or wait for. It can be armed as a timer.
  static Result<Event> Create();
  // Runs `notify` each time it is signalled. It can be armed as a timer.
  static Result<Event> OnSignal(Notify notify, uefi::Tpl tpl = uefi::Tpl::kCallback);
  // Runs `notify` each time any member of the group is signalled.
  static Result<Event> OnGroup(const Guid& group, Notify notify, uefi::Tpl tpl = uefi::Tpl::kCallback);
  // Runs `notify` each time the protocol is installed.
  static Result<Event> OnProtocol(const Guid& protocol, Notify notify);

  explicit operator bool() const { return state_ != nullptr; }
  uefi::Event get() const;

  Status SetPeriodic(std::chrono::microseconds period);
  Status SetRelative(std::chrono::microseconds delay);
  Status CancelTimer();
  void Signal();
  // For events from Create: whether it was signalled since the last call.
  bool Check();
  // For events from OnProtocol: the next handle not yet reported, or null.
  Handle NextHandle();
  void Close();

 private:
  struct State;
  static Result<Event> Make(uint32_t type, uefi::Tpl tpl, Notify notify, const Guid* group);

  std::shared_ptr<State> state_;
};

void SignalEventGroup(const Guid& group);

uefi::Tpl CurrentTpl();

// Keeps notify functions of `level` and below out for its lifetime. Never lowers the level.
class ScopedTpl {
 public:
  explicit ScopedTpl(uefi::Tpl level);
  ~ScopedTpl() { Boot().RestoreTpl(previous_); }
  ScopedTpl(const ScopedTpl&) = delete;
  ScopedTpl& operator=(const ScopedTpl&) = delete;

 private:
  uefi::Tpl previous_;
};

// Runs a scope at Tpl::kApplication, whatever the caller's level.
class ScopedApplicationTpl {
 public:
  ScopedApplicationTpl() : previous_(Boot().RaiseTpl(uefi::Tpl::kHighLevel)) {
    Boot().RestoreTpl(uefi::Tpl::kApplication);
  }
  ~ScopedApplicationTpl() { Boot().RaiseTpl(previous_); }
  ScopedApplicationTpl(const ScopedApplicationTpl&) = delete;
  ScopedApplicationTpl& operator=(const ScopedApplicationTpl&) = delete;

 private:
  uefi::Tpl previous_;
};

}  // namespace foyer
