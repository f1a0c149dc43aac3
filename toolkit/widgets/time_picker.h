// Edits the hour, the minute and the second of a time.
#pragma once

#include "toolkit/widgets/picker.h"

namespace foyer {

class CTimePicker : public CPicker {
 public:
  explicit CTimePicker(CView& parent) : CPicker(parent) {}

 private:
  enum Field { kHour, kMinute, kSecond };

  Fields FieldsOf(const uefi::Time& time) const override { return {time.hour, time.minute, time.second}; }

  void Store(const Fields& fields, uefi::Time& time) const override {
    time.hour = fields[kHour];
    time.minute = fields[kMinute];
    time.second = fields[kSecond];
  }

  FieldRange RangeOf(size_t field, const Fields&) const override { return {0, field == kHour ? 23 : 59}; }
};

}  // namespace foyer
