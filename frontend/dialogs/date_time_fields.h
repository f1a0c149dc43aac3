// The six numbers of a date and time, as edit boxes show and change them.
#pragma once

#include "toolkit/views/typed_value.h"

namespace foyer {

enum class DateTimeField { kYear, kMonth, kDay, kHour, kMinute, kSecond };

uint16_t GetDateTimeField(const uefi::Time& time, DateTimeField field);
// What may be typed.
NumericRange DateTimeFieldRange(const uefi::Time& time, DateTimeField field);
// Clamps the value, and the day with it, so that `time` stays one that the clock accepts.
void SetDateTimeField(uefi::Time& time, DateTimeField field, uint16_t value);

}  // namespace foyer
