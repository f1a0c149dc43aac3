// Arithmetic of the Gregorian calendar, for the years 1 to 9999.
#pragma once

#include "platform/uefi/base.h"

namespace foyer {

constexpr bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// `month` counts from 1.
constexpr int DaysInMonth(int year, int month) {
  if (month == 2) return IsLeapYear(year) ? 29 : 28;
  return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

// 0 is Sunday. The result is 0 to 6 whatever a broken clock reports, so it is safe as an index.
constexpr int DayOfWeek(const uefi::Time& date) {
  // Gauss's method. Its year begins in March, which puts the leap day last.
  const bool before_march = date.month < 3;
  const int month = before_march ? date.month + 10 : date.month - 2;
  const int march_year = date.year - before_march;
  const int year = march_year % 100;
  const int century = march_year / 100;
  return (date.day + (13 * month - 1) / 5 + year + year / 4 + century / 4 + 5 * century) % 7;
}

}  // namespace foyer
