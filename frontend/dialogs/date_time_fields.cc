#include "frontend/dialogs/date_time_fields.h"

#include <algorithm>
#include <utility>

#include "engine/core/calendar.h"

namespace foyer {
namespace {

constexpr int kFirstYear = 1998;
constexpr int kLastYear = 2097;

}  // namespace

uint16_t GetDateTimeField(const uefi::Time& time, DateTimeField field) {
  const uint16_t fields[] = {time.year, time.month, time.day, time.hour, time.minute, time.second};
  return fields[std::to_underlying(field)];
}

NumericRange DateTimeFieldRange(const uefi::Time& time, DateTimeField field) {
  const auto range = [](uint64_t first, uint64_t last) { return NumericRange{first, last, 1}; };
  switch (field) {
    case DateTimeField::kYear:
      return range(1970, 2999);
    case DateTimeField::kMonth:
      return range(1, 12);
    case DateTimeField::kDay:
      return range(1, DaysInMonth(time.year, time.month));
    case DateTimeField::kHour:
      return range(0, 23);
    default:
      return range(0, 59);
  }
}

void SetDateTimeField(uefi::Time& time, DateTimeField field, uint16_t value) {
  const NumericRange range = DateTimeFieldRange(time, field);
  const uint8_t clamped = std::clamp<uint64_t>(value, range.minimum, range.maximum);
  const uint8_t or_zero = value > range.maximum ? 0 : value;
  switch (field) {
    case DateTimeField::kYear:
      time.year = std::clamp<int>(value, kFirstYear, kLastYear);
      break;
    case DateTimeField::kMonth:
      time.month = clamped;
      break;
    case DateTimeField::kDay:
      time.day = clamped;
      break;
    case DateTimeField::kHour:
      time.hour = or_zero;
      break;
    case DateTimeField::kMinute:
      time.minute = or_zero;
      break;
    case DateTimeField::kSecond:
      time.second = or_zero;
      break;
  }
  time.day = std::min<int>(time.day, DaysInMonth(time.year, time.month));
}

}  // namespace foyer
