/*
 * Simulates the boot services for task priorities, events and timers. A signal, whether from
 * SignalEvent or from a timer in FireTimers, reaches Mark, which either queues the event's notify
 * function or sets a flag that CheckEvent and WaitForEvent take. Queued functions wait in
 * `pending` until RunPending finds the current TPL below theirs, so whatever queues one or lowers
 * the TPL has to call RunPending afterwards. Breaking a rule of use ends the test through Require.
 */
#include "tests/sim/events.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "tests/sim/faults.h"
#include "tests/sim/scheduler.h"

namespace foyer::sim {
namespace {

using uefi::Tpl;

struct EventRecord {
  uint32_t type;
  Tpl tpl;
  uefi::EventNotify notify;
  void* context;
  std::optional<uefi::Guid> group;
  bool signalled = false;
  std::optional<Duration> due;
  std::optional<Duration> period;
};

// Handles are never reused, so that the use of a closed event is always seen.
std::map<uefi::Event, EventRecord> events;
uintptr_t last_handle;
std::deque<uefi::Event> pending;
Tpl tpl = Tpl::kApplication;

EventRecord& Find(uefi::Event event) {
  Require(events.contains(event), "an event is used that is not open");
  return events.at(event);
}

void RunPending() {
  for (;;) {
    // max_element gives the first of equals, so functions of one level run in the order in which
    // they were queued.
    const auto next =
        std::ranges::max_element(pending, {}, [](uefi::Event event) { return Find(event).tpl; });
    if (next == pending.end() || Find(*next).tpl <= tpl) return;
    const uefi::Event event = *next;
    pending.erase(next);
    // A copy, since the notify function may close its own event and so erase the record.
    const EventRecord record = Find(event);
    const Tpl outer = std::exchange(tpl, record.tpl);
    record.notify(event, record.context);
    Require(tpl == record.tpl, "a notify function returns at another TPL");
    tpl = outer;
  }
}

void Queue(uefi::Event event) {
  // An event signalled again before its function has run is still queued only once.
  if (!std::ranges::contains(pending, event)) pending.push_back(event);
}

void Mark(uefi::Event event, EventRecord& record) {
  if (record.type & uefi::kEventNotifySignal) {
    Queue(event);
  } else {
    record.signalled = true;
  }
}

Tpl EFIAPI RaiseTpl(Tpl level) {
  Require(level >= tpl, "RaiseTpl lowers the TPL");
  return std::exchange(tpl, level);
}

void EFIAPI RestoreTpl(Tpl level) {
  Require(level <= tpl, "RestoreTpl raises the TPL");
  tpl = level;
  RunPending();
}

Status EFIAPI CreateEventEx(uint32_t type, Tpl level, uefi::EventNotify notify, void* context,
                            const uefi::Guid* group, uefi::Event* event) {
  TRY(EnterService("CreateEvent"));
  const bool notifies = type & (uefi::kEventNotifySignal | uefi::kEventNotifyWait);
  Require(!notifies || (notify && level > Tpl::kApplication),
          "an event needs a notify function above kApplication");
  *event = reinterpret_cast<uefi::Event>(++last_handle);
  events[*event] = {type, level, notify, context, group ? std::optional(*group) : std::nullopt};
  return Status::kSuccess;
}

Status EFIAPI CreateEvent(uint32_t type, Tpl level, uefi::EventNotify notify, void* context,
                          uefi::Event* event) {
  return CreateEventEx(type, level, notify, context, nullptr, event);
}

Status EFIAPI SetTimer(uefi::Event event, uefi::TimerDelay delay, uint64_t hundred_nanoseconds) {
  EventRecord& record = Find(event);
  Require(record.type & uefi::kEventTimer, "SetTimer on an event that is no timer");
  // The service counts in units of 100 ns: 10,000,000 becomes 1,000,000 microseconds, one second.
  const Duration time(hundred_nanoseconds / 10);
  record.due = delay == uefi::TimerDelay::kCancel ? std::nullopt : std::optional(Now() + time);
  // A shorter period, even 0, is raised to kPollTime.
  record.period =
      delay == uefi::TimerDelay::kPeriodic ? std::optional(std::max(time, kPollTime)) : std::nullopt;
  return Status::kSuccess;
}

Status EFIAPI SignalEvent(uefi::Event event) {
  const std::optional<uefi::Guid> group = Find(event).group;
  // The loop only marks. The functions run after it because they may open or close events, which
  // would disturb the iteration; FireTimers keeps the same order.
  for (auto& [handle, record] : events) {
    if (handle == event || (group && record.group == group)) Mark(handle, record);
  }
  RunPending();
  return Status::kSuccess;
}

Status EFIAPI CloseEvent(uefi::Event event) {
  Find(event);
  events.erase(event);
  // A closed event left in `pending` would make the Find in RunPending end the test.
  std::erase(pending, event);
  return Status::kSuccess;
}

bool TakeSignal(uefi::Event event) {
  Require(!(Find(event).type & uefi::kEventNotifySignal), "an event with a signal function is waited for");
  if (!Find(event).signalled && (Find(event).type & uefi::kEventNotifyWait)) {
    // The notify function may signal its event, which sets the flag read below. It runs now only
    // if the current TPL is below its own.
    Queue(event);
    RunPending();
  }
  return std::exchange(Find(event).signalled, false);
}

Status EFIAPI CheckEvent(uefi::Event event) {
  if (TakeSignal(event)) return Status::kSuccess;
  Idle();
  return Status::kNotReady;
}

Status EFIAPI WaitForEvent(size_t count, const uefi::Event* waited, size_t* index) {
  RequireTpl(Tpl::kApplication, "WaitForEvent");
  for (;; Idle()) {
    // Each round starts at index 0, so the lowest index wins when several events are signalled,
    // and the others keep their signal for a later call.
    for (*index = 0; *index < count; ++*index) {
      if (TakeSignal(waited[*index])) return Status::kSuccess;
    }
  }
}

Status EFIAPI Stall(size_t microseconds) {
  Idle(Duration(microseconds));
  return Status::kSuccess;
}

}  // namespace

void ProvideEventServices(uefi::BootServices& services) {
  services.RaiseTpl = RaiseTpl;
  services.RestoreTpl = RestoreTpl;
  services.CreateEvent = CreateEvent;
  services.CreateEventEx = CreateEventEx;
  services.SetTimer = SetTimer;
  services.SignalEvent = SignalEvent;
  services.CloseEvent = CloseEvent;
  services.CheckEvent = CheckEvent;
  services.WaitForEvent = WaitForEvent;
  services.Stall = Stall;
}

void FireTimers() {
  for (auto& [handle, record] : events) {
    if (!record.due || *record.due > Now()) continue;
    // Counts from now, not from the missed time: a period of 10 ms that was due at 100 and is
    // noticed at 135 fires once and is next due at 145. A one-shot timer has no period and is
    // disarmed here.
    record.due = record.period.transform([](Duration period) { return Now() + period; });
    Mark(handle, record);
  }
  RunPending();
}

void RequireTpl(Tpl highest, std::string_view service) {
  if (tpl > highest) Violation(std::string(service) + " is called at too high a TPL");
}

bool IsOpen(uefi::Event event) { return events.contains(event); }

size_t OpenEventCount() { return events.size(); }

}  // namespace foyer::sim
