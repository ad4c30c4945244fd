#include "ui/pickers/CalendarDays.h"

namespace {

const int kMonday = 1;
const long kDaysIn400Years = 146097;
// Day numbers count from 30 December 1899; years here count from 1 March of
// year 0, so that the leap day ends each counted year.
const long kEpochFromMarchZero = 693899;

long FloorDivide(long value, long divisor) {
  const long quotient = value / divisor;
  return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

// Days from 1 March to the first of the month, for months counted from March.
int DaysBeforeMonthFromMarch(int monthFromMarch) { return (153 * monthFromMarch + 2) / 5; }

}  // namespace

bool CalendarDays::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int CalendarDays::DaysInMonth(int month, int year) {
  static const int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kLengths[month - 1];
}

long CalendarDays::DayNumber(int year, int month, int day) {
  const long marchYear = month <= 2 ? year - 1 : year;
  const int monthFromMarch = month <= 2 ? month + 9 : month - 3;
  const long cycle = FloorDivide(marchYear, 400);
  const long yearOfCycle = marchYear - cycle * 400;
  const long dayOfCycle =
      yearOfCycle * 365 + yearOfCycle / 4 - yearOfCycle / 100 + DaysBeforeMonthFromMarch(monthFromMarch) + day - 1;
  return cycle * kDaysIn400Years + dayOfCycle - kEpochFromMarchZero;
}

CalendarDay CalendarDays::FromDayNumber(long number) {
  const long fromMarchZero = number + kEpochFromMarchZero;
  const long cycle = FloorDivide(fromMarchZero, kDaysIn400Years);
  const long dayOfCycle = fromMarchZero - cycle * kDaysIn400Years;
  // The last day of a 400-year cycle is the extra leap day of its 400th year.
  const long yearOfCycle =
      (dayOfCycle - dayOfCycle / 1460 + dayOfCycle / 36524 - dayOfCycle / (kDaysIn400Years - 1)) / 365;
  const long dayOfYear = dayOfCycle - (yearOfCycle * 365 + yearOfCycle / 4 - yearOfCycle / 100);
  const int monthFromMarch = static_cast<int>((5 * dayOfYear + 2) / 153);
  const int day = static_cast<int>(dayOfYear - DaysBeforeMonthFromMarch(monthFromMarch)) + 1;
  const int month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
  const long marchYear = cycle * 400 + yearOfCycle;
  return {static_cast<int>(month <= 2 ? marchYear + 1 : marchYear), month, day};
}

int CalendarDays::DayOfWeek(long number) {
  // Day 0 was a Saturday.
  return static_cast<int>(((number + 6) % 7 + 7) % 7);
}

int CalendarDays::DayOfYear(long number) {
  const CalendarDay day = FromDayNumber(number);
  return static_cast<int>(number - DayNumber(day.year, 1, 1)) + 1;
}

int CalendarDays::PositionInWeek(long number, int firstDayOfWeek) {
  return ((DayOfWeek(number) - firstDayOfWeek) % 7 + 7) % 7;
}

long CalendarDays::WeekStart(long number, int firstDayOfWeek) {
  return number - PositionInWeek(number, firstDayOfWeek);
}

int CalendarDays::WeekNumber(long number, int firstDayOfWeek) {
  const long start = WeekStart(number, firstDayOfWeek);
  if (firstDayOfWeek == kMonday) return (DayOfYear(start + 3) - 1) / 7 + 1;
  // Counted from the week's last day: a week holding 1 January is week 1 of
  // the year it ends in.
  const long last = start + 6;
  const long newYear = DayNumber(FromDayNumber(last).year, 1, 1);
  return (DayOfYear(last) - 1 + PositionInWeek(newYear, firstDayOfWeek)) / 7 + 1;
}

CalendarDay CalendarDays::AddMonths(int year, int month, int count) {
  const long months = static_cast<long>(year) * 12 + (month - 1) + count;
  const long newYear = FloorDivide(months, 12);
  return {static_cast<int>(newYear), static_cast<int>(months - newYear * 12) + 1, 1};
}
