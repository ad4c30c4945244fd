#pragma once

// Days of the proleptic Gregorian calendar as the OLE date counts them (day 0
// is 30 December 1899), and the weeks they fall in. Plain arithmetic, so the
// calendar, its layout and the planner agree on every date from year 100 on.
struct CalendarDay {
  int year;
  int month;
  int day;
};

class CalendarDays {
 public:
  static bool IsLeapYear(int year);
  // 28 to 31; 0 for a month outside 1 to 12.
  static int DaysInMonth(int month, int year);
  static long DayNumber(int year, int month, int day);
  static CalendarDay FromDayNumber(long number);
  // 0 Sunday to 6 Saturday.
  static int DayOfWeek(long number);
  // 1 for 1 January.
  static int DayOfYear(long number);
  // 0 for the first day of the week; firstDayOfWeek 0 Sunday to 6 Saturday.
  static int PositionInWeek(long number, int firstDayOfWeek);
  static long WeekStart(long number, int firstDayOfWeek);
  // The number of the week that holds the day. Weeks starting on Monday are
  // numbered as ISO 8601 does (week 1 holds 4 January); other weeks count
  // from the one holding 1 January. A week spanning the new year therefore
  // has one number, whichever month's grid shows it.
  static int WeekNumber(long number, int firstDayOfWeek);
  // The month `count` months after (year, month); count may be negative.
  static CalendarDay AddMonths(int year, int month, int count);
};
