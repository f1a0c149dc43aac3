// Edits the day, the month and the year of a time.
#pragma once

#include <algorithm>

#include "engine/core/calendar.h"
#include "toolkit/widgets/picker.h"

namespace foyer {

class CDatePicker : public CPicker {
 public:
  explicit CDatePicker(CView& parent) : CPicker(parent) { GetContentView()->SetForegroundColour(kWhite); }

 private:
  enum Field { kDay, kMonth, kYear };
  static constexpr FieldRange kMonths{1, 12};
  static constexpr FieldRange kYears{1990, 2100};

  Fields FieldsOf(const uefi::Time& time) const override { return {time.day, time.month, time.year}; }

  // A step of the month or the year may have left the day beyond the month's end.
  void Store(const Fields& fields, uefi::Time& time) const override {
    time.day = std::min(fields[kDay], RangeOf(kDay, fields).last);
    time.month = fields[kMonth];
    time.year = fields[kYear];
  }

  FieldRange RangeOf(size_t field, const Fields& fields) const override {
    if (field == kDay) return {1, DaysInMonth(fields[kYear], fields[kMonth])};
    return field == kMonth ? kMonths : kYears;
  }
};

}  // namespace foyer
