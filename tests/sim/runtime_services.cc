/*
 * Simulates the UEFI runtime services: variables kept in Nvram, a clock that runs on virtual time,
 * and a reset that ends the firmware's run. ProvideRuntimeServices fills the table through which
 * the firmware calls them. The variable and time services first pass through Enter, and a failure
 * there ends the call before anything is read or changed. FindVariable serves both these functions
 * and tests, so both work on the same list.
 */
#include "tests/sim/runtime_services.h"

#include <algorithm>

#include "tests/sim/events.h"
#include "tests/sim/faults.h"
#include "tests/sim/memory.h"
#include "tests/sim/scheduler.h"

namespace foyer::sim {
namespace {

using namespace std::chrono;

// What the clock showed when the machine was switched on.
sys_time<Duration> clock_origin = sys_days(2026y / March / 14) + 9h + 26min + 53s;
std::optional<uefi::Time> wakeup_time;

Status Enter(std::string_view service) {
  RequireTpl(uefi::Tpl::kCallback, service);
  return EnterService(service);
}

Status EFIAPI GetVariable(const char16_t* name, const Guid* vendor, uint32_t* attributes, size_t* size,
                          void* data) {
  TRY(Enter("GetVariable"));
  const StoredVariable* variable = FindVariable(name, vendor);
  if (!variable) return Status::kNotFound;
  // Written before the copy, so a caller whose buffer is refused still learns the attributes.
  if (attributes) *attributes = variable->attributes;
  return CopyOut(variable->value, data, size);
}

// Keeps no state between calls: the name and vendor passed in say where the last call stopped, and
// an empty name starts from the beginning. A variable deleted in between is no longer found, which
// ends the walk with kInvalidParameter.
Status EFIAPI GetNextVariableName(size_t* name_size, char16_t* name, Guid* vendor) {
  TRY(Enter("GetNextVariableName"));
  const StoredVariable* previous = FindVariable(name, vendor);
  if (*name && !previous) return Status::kInvalidParameter;
  // Given the second of three variables, the difference is 1 and next is 2, the third.
  const size_t next = previous ? previous - Nvram.data() + 1 : 0;
  if (next == Nvram.size()) return Status::kNotFound;
  // Returns early on failure, so the vendor still belongs to the previous name.
  TRY(CopyOut(TerminatedBytes(Nvram[next].name), name, name_size));
  *vendor = Nvram[next].vendor;
  return Status::kSuccess;
}

Status EFIAPI SetVariable(const char16_t* name, const Guid* vendor, uint32_t attributes, size_t size,
                          const void* data) {
  TRY(Enter("SetVariable"));
  if (!*name) return Status::kInvalidParameter;
  StoredVariable* variable = FindVariable(name, vendor);
  // Zero attributes pass here because they ask for a deletion, handled below.
  if (variable && attributes != 0 && attributes != variable->attributes) return Status::kInvalidParameter;
  // Only a payload signed for it changes an authenticated one, and nobody here signs.
  if (variable && (variable->attributes & uefi::kVariableTimeBasedAuthenticated))
    return Status::kSecurityViolation;
  if (size == 0 || attributes == 0) {
    if (!variable) return Status::kNotFound;
    // Moves the later variables down, so pointers that FindVariable gave out earlier can't be used
    // after this.
    Nvram.erase(Nvram.begin() + (variable - Nvram.data()));
    return Status::kSuccess;
  }
  if (!(attributes & uefi::kVariableBootService)) return Status::kInvalidParameter;
  if (!variable) variable = &Nvram.emplace_back(name, *vendor, attributes);
  variable->value.assign_range(std::span(static_cast<const uint8_t*>(data), size));
  return Status::kSuccess;
}

Status EFIAPI GetTime(uefi::Time* time, void*) {
  TRY(Enter("GetTime"));
  // At Now() of 7.9 s, a clock that began at 09:26:53 reads 09:27:00, as fractions are dropped.
  const auto now = floor<seconds>(clock_origin + Now());
  const year_month_day date(floor<days>(now));
  const hh_mm_ss clock(now - floor<days>(now));
  *time = {.year = uint16_t(int(date.year())),
           .month = uint8_t(unsigned(date.month())),
           .day = uint8_t(unsigned(date.day())),
           .hour = uint8_t(clock.hours().count()),
           .minute = uint8_t(clock.minutes().count()),
           .second = uint8_t(clock.seconds().count())};
  return Status::kSuccess;
}

Status EFIAPI SetTime(const uefi::Time* time) {
  TRY(Enter("SetTime"));
  const year_month_day date(year(time->year), month(time->month), day(time->day));
  if (!date.ok() || date.year() < 1900y || date.year() > 9999y) return Status::kInvalidParameter;
  if (time->hour >= 24 || time->minute >= 60 || time->second >= 60) return Status::kInvalidParameter;
  // GetTime adds Now(), so the time already spent is taken off here. Setting 12:00:00 at Now() of
  // 90 s stores 11:58:30.
  clock_origin = sys_days(date) + hours(time->hour) + minutes(time->minute) + seconds(time->second) - Now();
  return Status::kSuccess;
}

Status EFIAPI GetWakeupTime(bool* enabled, bool* pending, uefi::Time* time) {
  *enabled = wakeup_time.has_value();
  *pending = false;
  *time = wakeup_time.value_or(uefi::Time{});
  return Status::kSuccess;
}

Status EFIAPI SetWakeupTime(bool enable, const uefi::Time* time) {
  // The alarm is only kept and reported back. The time is read only when enabling, so it may be
  // null otherwise.
  wakeup_time = enable ? std::optional(*time) : std::nullopt;
  return Status::kSuccess;
}

void EFIAPI Reset(uefi::ResetType type, Status, size_t, const void*) {
  // Must come first, since StopFirmware never returns.
  ResetRequest = type;
  StopFirmware();
}

}  // namespace

void ProvideRuntimeServices(uefi::RuntimeServices& services) {
  services = {.GetTime = GetTime,
              .SetTime = SetTime,
              .GetWakeupTime = GetWakeupTime,
              .SetWakeupTime = SetWakeupTime,
              .GetVariable = GetVariable,
              .GetNextVariableName = GetNextVariableName,
              .SetVariable = SetVariable,
              .ResetSystem = Reset};
}

StoredVariable* FindVariable(std::u16string_view name, const Guid* vendor) {
  const auto found = std::ranges::find_if(
      Nvram, [&](const StoredVariable& it) { return it.name == name && (!vendor || it.vendor == *vendor); });
  return found == Nvram.end() ? nullptr : &*found;
}

}  // namespace foyer::sim
