// Checked against the standard library's own calendar over every day the
// calendar can show; built as C++20 for <chrono>'s dates.
#include <gtest/gtest.h>

#include <chrono>

#include "ui/pickers/CalendarDays.h"

namespace {

using namespace std::chrono;

const sys_days kFirstDay{year{100} / 1 / 1};
const sys_days kLastDay{year{9998} / 12 / 31};

// Days since 30 December 1899, the zero of OLE dates: 1 January 1900 is 2, and earlier days are
// negative.
long Number(sys_days day) { return static_cast<long>((day - sys_days{year{1899} / 12 / 30}).count()); }

TEST(CalendarDaysTest, EveryDayMatchesTheStandardCalendar) {
  // Runs through more than 3.6 million days. The assertions are fatal, so the first mismatch ends
  // the test instead of flooding the log.
  for (sys_days day = kFirstDay; day <= kLastDay; day += days{1}) {
    const year_month_day date{day};
    const int y = static_cast<int>(date.year());
    const int m = static_cast<int>(static_cast<unsigned>(date.month()));
    const int d = static_cast<int>(static_cast<unsigned>(date.day()));
    const long number = Number(day);
    ASSERT_EQ(CalendarDays::DayNumber(y, m, d), number) << y << "-" << m << "-" << d;
    const CalendarDay back = CalendarDays::FromDayNumber(number);
    ASSERT_TRUE(back.year == y && back.month == m && back.day == d) << y << "-" << m << "-" << d;
    // The encoding runs from 0 for Sunday to 6 for Saturday; day 0, a Saturday, gives 6.
    ASSERT_EQ(CalendarDays::DayOfWeek(number), static_cast<int>(weekday{day}.c_encoding())) << number;
    // Counted from 1, so 1 January is day 1 and not 0.
    ASSERT_EQ(CalendarDays::DayOfYear(number), (day - sys_days{date.year() / 1 / 1}).count() + 1) << number;
  }
}

TEST(CalendarDaysTest, MonthLengthsMatchTheStandardCalendar) {
  for (int y = 100; y <= 9998; ++y) {
    for (unsigned m = 1; m <= 12; ++m) {
      const year_month_day_last last{year{y}, month_day_last{month{m}}};
      ASSERT_EQ(CalendarDays::DaysInMonth(static_cast<int>(m), y), static_cast<int>(unsigned{last.day()}))
          << y << "-" << m;
    }
  }
  // A century year is a leap year only if 400 divides it: 1900 has 28 days in February, 2000 has
  // 29.
  EXPECT_EQ(CalendarDays::DaysInMonth(2, 1900), 28);
  EXPECT_EQ(CalendarDays::DaysInMonth(2, 2000), 29);
  EXPECT_EQ(CalendarDays::DaysInMonth(2, 2024), 29);
  // A month outside 1 to 12 gives a length of 0.
  EXPECT_EQ(CalendarDays::DaysInMonth(13, 2024), 0);
}

// The week that holds the year's anchor day is week 1; every other week is
// one more than the week before.
void CheckWeeksFromTheirDefinition(int firstDayOfWeek, unsigned anchorDay) {
  // The first week may begin before the year 100, and the last may run up to six days into 9999.
  const long start = CalendarDays::WeekStart(Number(kFirstDay), firstDayOfWeek);
  const long end = Number(kLastDay);
  const sys_days epoch{year{1899} / 12 / 30};
  int expected = 0;
  for (long week = start; week <= end; week += 7) {
    bool holdsAnchor = false;
    for (int i = 0; i < 7; ++i) {
      const year_month_day date{epoch + days{week + i}};
      holdsAnchor = holdsAnchor || (date.month() == January && date.day() == day{anchorDay});
    }
    expected = holdsAnchor ? 1 : expected + 1;
    // The count starts from 0 and is right only once an anchor day has been met. With Monday
    // weeks, 1 January 100 belongs to week 53 of the year before, but the count would say 1. By 8
    // January the anchor week has passed for both rules.
    if (week < Number(sys_days{year{100} / 1 / 8})) continue;  // the first weeks have no known predecessor
    for (int i = 0; i < 7; ++i) {
      ASSERT_EQ(CalendarDays::WeekNumber(week + i, firstDayOfWeek), expected)
          << "first day " << firstDayOfWeek << ", week starting at day " << week;
    }
  }
}

// The week holding 4 January is the one with at least four days in the new year, which is the ISO
// rule.
TEST(CalendarDaysTest, WeeksStartingOnMondayAreNumberedAsIso8601) { CheckWeeksFromTheirDefinition(1, 4); }

TEST(CalendarDaysTest, OtherWeeksCountFromTheWeekHoldingNewYear) {
  // Monday, number 1, is left out because it follows the rule tested above.
  for (int firstDayOfWeek : {0, 2, 3, 4, 5, 6}) CheckWeeksFromTheirDefinition(firstDayOfWeek, 1);
}

TEST(CalendarDaysTest, WeekNumbersOfKnownDays) {
  // ISO weeks as Python's date.isocalendar() gives them, and Sunday weeks.
  const struct {
    // The same day can differ by rule: 31 December 2023, a Sunday, ends week 52 of Monday weeks
    // but opens week 1 of Sunday weeks, as 1 January follows in that week.
    int year, month, day, firstDayOfWeek, week;
  } cases[] = {
      {2023, 12, 31, 1, 52}, {2024, 1, 1, 1, 1},    {2020, 12, 31, 1, 53}, {2021, 1, 1, 1, 53},
      {2027, 1, 1, 1, 53},   {2024, 12, 30, 1, 1},  {100, 1, 1, 1, 53},    {9998, 12, 31, 1, 53},
      {2023, 12, 31, 0, 1},  {2023, 12, 30, 0, 52}, {2024, 1, 6, 0, 1},    {2024, 1, 7, 0, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CalendarDays::WeekNumber(CalendarDays::DayNumber(c.year, c.month, c.day), c.firstDayOfWeek), c.week)
        << c.year << "-" << c.month << "-" << c.day << " first day " << c.firstDayOfWeek;
  }
}

TEST(CalendarDaysTest, MonthsAddAcrossYears) {
  const struct {
    // Counting months from zero, May 2024 is 2024*12+4 = 24292. Taking off 29 leaves 24263, which
    // is 2021*12+11, December 2021. The last case steps one year past the range tested above.
    int year, month, count, newYear, newMonth;
  } cases[] = {
      {2024, 1, -1, 2023, 12},  {2024, 12, 1, 2025, 1}, {2024, 3, 0, 2024, 3},
      {2024, 5, -29, 2021, 12}, {9998, 12, 1, 9999, 1},
  };
  for (const auto& c : cases) {
    const CalendarDay result = CalendarDays::AddMonths(c.year, c.month, c.count);
    EXPECT_EQ(result.year, c.newYear);
    EXPECT_EQ(result.month, c.newMonth);
  }
}

}  // namespace
