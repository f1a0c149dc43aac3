// The date and time half of varstore_access.h.
#include "engine/forms/browser/varstore_access.h"
#include "engine/forms/controls.h"

namespace foyer {
namespace {

using uefi::IfrDateTime;

uint8_t StorageOf(const SetupControlRecord& control) {
  return control.opcode ? control.opcode.As<IfrDateTime>().flags & IfrDateTime::kStorageMask
                        : IfrDateTime::kStorageClock;
}

uint8_t FirstInRange(uint8_t maximum, uint8_t wanted, uint8_t stored, uint8_t fallback) {
  if (wanted <= maximum) return wanted;
  return stored <= maximum ? stored : fallback;
}

Status ReadCached(const SetupControlRecord& control, uefi::Time& time) {
  uefi::IfrTypeValue value{};
  TRY(ReadControlValue(control, AsWritableBytes(value).first(IfrGetQuestionWidth(control.opcode))));
  if (control.opcode.Is(IfrOp::kDate)) {
    time = {.year = value.date.year, .month = value.date.month, .day = value.date.day};
  } else {
    time = {.hour = value.time.hour, .minute = value.time.minute, .second = value.time.second};
  }
  return Status::kSuccess;
}

Status WriteCached(const SetupControlRecord& control, const uefi::Time& time) {
  const uefi::Time stored = GetDateTimeValue(control).value_or({});
  if (control.opcode.Is(IfrOp::kDate)) {
    return WriteControlValue(control, AsBytes(uefi::HiiDate{
                                          .year = time.year,
                                          .month = FirstInRange(12, time.month, stored.month, 1),
                                          .day = FirstInRange(31, time.day, stored.day, 1),
                                      }));
  }
  return WriteControlValue(control, AsBytes(uefi::HiiTime{
                                        .hour = FirstInRange(23, time.hour, stored.hour, 0),
                                        .minute = FirstInRange(59, time.minute, stored.minute, 0),
                                        .second = FirstInRange(59, time.second, stored.second, 0),
                                    }));
}

}  // namespace

Result<uefi::Time> GetDateTimeValue(const SetupControlRecord& control) {
  uefi::Time time{};
  bool enabled, pending;
  switch (StorageOf(control)) {
    case IfrDateTime::kStorageNormal:
      TRY(ReadCached(control, time));
      return time;
    case IfrDateTime::kStorageClock:
      TRY(Runtime().GetTime(&time, nullptr));
      return time;
    case IfrDateTime::kStorageWakeUp:
      TRY(Runtime().GetWakeupTime(&enabled, &pending, &time));
      return time;
    default:
      return Status::kUnsupported;
  }
}

Status SetDateTimeValue(const SetupControlRecord& control, const uefi::Time& time) {
  switch (StorageOf(control)) {
    case IfrDateTime::kStorageNormal:
      return WriteCached(control, time);
    case IfrDateTime::kStorageClock:
      return Runtime().SetTime(&time);
    case IfrDateTime::kStorageWakeUp:
      return Runtime().SetWakeupTime(true, &time);
    default:
      return Status::kUnsupported;
  }
}

}  // namespace foyer
