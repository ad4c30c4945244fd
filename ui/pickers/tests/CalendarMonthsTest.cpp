/*
 * Checks the date arithmetic behind the calendar without a window: which day falls in each of a
 * month's 42 cells, whether that cell is shown, how far stepping may go and which number a week
 * row carries. Days are compared as running day numbers, so the next day is one more, even across
 * a month's end. A test sets its limits, month count or first day of the week before ShowMonth,
 * then reads the cells.
 */
#include <gtest/gtest.h>

#include "ui/pickers/CalendarMonths.h"

namespace {

long Day(int year, int month, int day) { return CalendarDays::DayNumber(year, month, day); }

// A blank cell keeps its day number and only its shown flag is off. Cell 0 is 25 February and cell
// 19, 5 + 14, is 15 March, the first one shown. The step back does nothing, since February has no
// allowed day.
TEST(CalendarMonthsTest, AMinimumBlanksTheDaysBeforeItAndStopsStepping) {
  CalendarMonths months;
  months.SetRange(Day(2024, 3, 15), Day(9998, 12, 31));
  months.ShowMonth(2024, 3);
  // 1 March 2024 was a Friday: with Sunday first, cell 5 holds it.
  for (int cell = 0; cell < 42; ++cell) {
    const CalendarMonths::Cell shown = months.GetCell(0, cell);
    EXPECT_EQ(shown.day, Day(2024, 3, 1) + cell - 5);
    EXPECT_EQ(shown.shown, shown.day >= Day(2024, 3, 15)) << cell;
  }
  months.ShowPreviousMonth();
  EXPECT_EQ(months.GetFirstShownYear(), 2024);
  EXPECT_EQ(months.GetFirstShownMonth(), 3);
}

// Without SetRange the first month is January 100 and the last December 9998; a step beyond either
// leaves the month as it was. Steps across New Year have to change the year too.
TEST(CalendarMonthsTest, StepsStayInsideTheAllowedMonths) {
  const struct {
    int year, month;
    bool forward;
    int newYear, newMonth;
  } cases[] = {
      {9998, 12, true, 9998, 12}, {100, 1, false, 100, 1},  {2023, 12, true, 2024, 1},
      {2024, 1, false, 2023, 12}, {2024, 6, true, 2024, 7}, {9998, 11, true, 9998, 12},
  };
  for (const auto& c : cases) {
    CalendarMonths months;
    months.ShowMonth(c.year, c.month);
    c.forward ? months.ShowNextMonth() : months.ShowPreviousMonth();
    EXPECT_EQ(months.GetFirstShownYear(), c.newYear) << c.year << "-" << c.month;
    EXPECT_EQ(months.GetFirstShownMonth(), c.newMonth) << c.year << "-" << c.month;
  }
}

// A negative adjacent marks a day of the month before, a positive one a day of the month after.
// With April to June shown, May lies between months that show those days themselves, so its spare
// cells stay blank. The first and last shown days leave the grey ones out, and FindMonth gives -1
// for March though some of its days appear in grey.
TEST(CalendarMonthsTest, OnlyTheOuterMonthsShowAdjacentDays) {
  CalendarMonths months;
  months.SetMonthCount(3);
  months.ShowMonth(2024, 4);
  const struct {
    int index;
    bool before, after;
  } cases[] = {{0, true, false}, {1, false, false}, {2, false, true}};
  for (const auto& c : cases) {
    bool before = false;
    bool after = false;
    for (int cell = 0; cell < 42; ++cell) {
      const CalendarMonths::Cell shown = months.GetCell(c.index, cell);
      before = before || (shown.shown && shown.adjacent < 0);
      after = after || (shown.shown && shown.adjacent > 0);
    }
    EXPECT_EQ(before, c.before) << c.index;
    EXPECT_EQ(after, c.after) << c.index;
  }
  EXPECT_EQ(months.GetFirstShownDay(), Day(2024, 4, 1));
  EXPECT_EQ(months.GetLastShownDay(), Day(2024, 6, 30));
  EXPECT_EQ(months.FindMonth(2024, 6), 2);
  EXPECT_EQ(months.FindMonth(2024, 7), -1);
  EXPECT_EQ(months.FindMonth(2024, 3), -1);
}

TEST(CalendarMonthsTest, EveryWeekRowIsNumberedFromItsOwnDays) {
  // The last row of December 2023 and the first of January 2024 are the
  // same days and carry the same number, whatever day the week starts on.
  for (int firstDayOfWeek = 0; firstDayOfWeek < 7; ++firstDayOfWeek) {
    CalendarMonths months;
    months.SetFirstDayOfWeek(firstDayOfWeek);
    months.SetMonthCount(2);
    months.ShowMonth(2023, 12);
    for (int row = 0; row < 6; ++row) {
      // The distance between the two first cells, in weeks, lines up the rows. With Sunday first
      // they are 26 November and 31 December, 35 days or 5 rows apart, so December's row 5 is
      // January's row 0. Earlier rows have no partner and are skipped.
      const int januaryRow = row - (static_cast<int>(months.GetCell(1, 0).day - months.GetCell(0, 0).day) / 7);
      if (januaryRow < 0) continue;
      EXPECT_EQ(months.GetWeekNumber(0, row), months.GetWeekNumber(1, januaryRow))
          << "first day " << firstDayOfWeek << ", row " << row;
    }
  }
  CalendarMonths iso;
  // Monday first, as ISO weeks run from Monday to Sunday.
  iso.SetFirstDayOfWeek(1);
  iso.ShowMonth(2023, 12);
  // 27 November to 7 January: ISO weeks 48 to 52, then week 1.
  const int expected[6] = {48, 49, 50, 51, 52, 1};
  for (int row = 0; row < 6; ++row) EXPECT_EQ(iso.GetWeekNumber(0, row), expected[row]) << row;
}

}  // namespace
