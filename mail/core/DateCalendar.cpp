/*
 * Converts between calendar dates, day counts from 1970-01-01 and OLE dates. daysFromCivil and
 * civilFromDays are inverse to each other and carry the rest: the weekday and both OLE directions
 * go through them. Both work in 400-year eras of 146097 days whose years begin in March, and
 * floorDiv keeps the eras right for negative values.
 */
#include "mail/core/DateCalendar.h"

#include <cmath>

#include "mail/core/ZuradidSysTime.h"

namespace {

// Day 0 of OLE dates, 30 December 1899, counted from 1970-01-01.
constexpr int64_t oleEpochDays = -25569;
constexpr double smallestOleDate = -657434.0;  // 1 January 100
constexpr double largestOleDate = 2958465.0;   // 31 December 9999
constexpr double halfSecondInDays = 5.787037037037037e-6;
// The same value as 1 January 1900, so only the result of fieldsToOleDate tells failure from that
// date.
constexpr double invalidOleDate = 2.0;

}  // namespace

int64_t floorDiv(int64_t value, int64_t divisor) {
  int64_t quotient = value / divisor;
  // C++ division truncates toward zero, so an inexact quotient with unlike signs is lowered by
  // one: -1 / 12 gives -1, not 0.
  return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

bool isLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int daysInMonth(int year, int month) {
  static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

int64_t daysFromCivil(int64_t year, int month, int day) {
  year += floorDiv(month - 1, 12);
  // Brings the month into 1..12 after the year took the carry: month 14 becomes 2 of the next
  // year, month 0 becomes 12 of the year before.
  int64_t m = month - 1 - 12 * floorDiv(month - 1, 12) + 1;
  // Years counted from March, so that the leap day ends the year.
  year -= m <= 2 ? 1 : 0;
  int64_t era = floorDiv(year, 400);
  int64_t yearOfEra = year - era * 400;
  // (153 * n + 2) / 5 gives the days before the n-th month from March: 0 for March, 31 for April,
  // 61 for May.
  int64_t dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + day - 1;
  int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

void civilFromDays(int64_t days, int64_t& year, int& month, int& day) {
  days += 719468;
  int64_t era = floorDiv(days, 146097);
  int64_t dayOfEra = days - era * 146097;
  // Takes out the leap days first, so that dividing by 365 does not run into the next year on the
  // last day of a leap year.
  int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  day = int(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  month = int(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

int dayOfWeek(int year, int month, int day) {
  // 1970-01-01 was a Thursday.
  int64_t fromThursday = daysFromCivil(year, month, day) + 4;
  return int(fromThursday - 7 * floorDiv(fromThursday, 7));
}

bool fieldsToOleDate(int year, int month, int day, int hour, int minute, int second, double& out) {
  out = invalidOleDate;
  if (year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return false;
  if (second > 59) second = 0;
  if (minute > 59) minute = 0;
  if (hour > 23) hour = 0;
  double days = double(daysFromCivil(year, month, day) - oleEpochDays);
  double fraction = (hour * 3600 + minute * 60 + second) / 86400.0;
  // Before day 0 the fraction is subtracted: 06:00 on 29 December 1899 is -1.25, not -0.75.
  out = days >= 0 ? days + fraction : days - fraction;
  return true;
}

double sysTimeToOleDate(const ZuradidSysTime& time) {
  double value = invalidOleDate;
  fieldsToOleDate(time.year, time.month, time.day, time.hour, time.minute, time.second, value);
  return value;
}

void oleDateToSysTime(double value, ZuradidSysTime& time) {
  // Written as a negated range test so that NaN, which fails each comparison, lands here too.
  if (!(value >= smallestOleDate && value <= largestOleDate)) {
    time.getCurrentGmt();
    return;
  }
  // Rounded to the nearest second.
  value += value > 0 ? halfSecondInDays : -halfSecondInDays;
  // The half second is added before the split, so a time that rounds up to midnight also moves the
  // date.
  double whole = std::trunc(value);
  int64_t days = int64_t(whole) + oleEpochDays;
  int64_t year = 0;
  int month = 0;
  int day = 0;
  civilFromDays(days, year, month, day);
  // Magnitudes are used because the fraction counts forward on both sides of day 0: 2.75 and -2.75
  // both give 64800 seconds, 18:00.
  int seconds = int((std::fabs(value) - std::fabs(whole)) * 86400.0);
  time.year = uint16_t(year);
  time.month = uint16_t(month);
  time.day = uint16_t(day);
  time.dayOfWeek = uint16_t(dayOfWeek(int(year), month, day));
  time.hour = uint16_t(seconds / 3600);
  time.minute = uint16_t(seconds / 60 % 60);
  time.second = uint16_t(seconds % 60);
  time.milliseconds = 0;
}
