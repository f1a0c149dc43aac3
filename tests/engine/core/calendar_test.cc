/*
 * Walks through every day of the years 1 to 9999 and expects DayOfWeek to advance by one each
 * time, across the month ends that DaysInMonth gives.
 */
#include "engine/core/calendar.h"

#include <gtest/gtest.h>

namespace foyer {
namespace {

TEST(Calendar, WeekdaysFollowEachOtherFromTheFirstYearToTheLast) {
  int weekday = 1;  // 1 January of the year 1 was a Monday.
  for (uefi::Time date{.year = 1}; date.year <= 9999; ++date.year) {
    for (date.month = 1; date.month <= 12; ++date.month) {
      for (date.day = 1; date.day <= DaysInMonth(date.year, date.month); ++date.day) {
        ASSERT_EQ(DayOfWeek(date), weekday) << date.year << '-' << +date.month << '-' << +date.day;
        weekday = (weekday + 1) % 7;
      }
    }
  }
  // Sunday counts as 0, so 4 is Thursday.
  EXPECT_EQ(DayOfWeek({.year = 2024, .month = 2, .day = 29}), 4);
}

}  // namespace
}  // namespace foyer
