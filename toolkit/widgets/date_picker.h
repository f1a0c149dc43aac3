// Edits the month, the day and the year of a time, in the order that its line shows them.
#pragma once

#include <algorithm>

#include "engine/core/calendar.h"
#include "toolkit/widgets/picker.h"

namespace foyer {

class CDatePicker : public CPicker {
 public:
  explicit CDatePicker(CView& parent) : CPicker(parent) { GetContentView()->SetForegroundColour(kWhite); }

 private:
  enum Field { kMonth, kDay, kYear };
  static constexpr FieldRange kMonths{1, 12};
  static constexpr FieldRange kYears{1990, 2100};

  Fields FieldsOf(const uefi::Time& time) const override { return {time.month, time.day, time.year}; }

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
