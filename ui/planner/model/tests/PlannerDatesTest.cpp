/*
 * Checks the planner's date helpers one function at a time, each test running a table of inputs
 * and expected results through a loop. The tables cover minutes per row, rounding, the start of a
 * week and day equality, and set the odd inputs beside the plain ones. The tests share no state,
 * so a new case is just another row.
 */
#include <afxdisp.h>
#include <gtest/gtest.h>

#include "ui/planner/model/PlannerDates.h"

namespace {

TEST(PlannerDatesTest, TimeScaleCodesGiveMinutesPerRow) {
  const struct {
    // The last three codes carry no scale name and are expected to give 60 minutes.
    int code;
    int minutes;
  } cases[] = {{TimeScale60, 60}, {TimeScale30, 30}, {TimeScale20, 20}, {TimeScale15, 15}, {TimeScale10, 10},
               {TimeScale6, 6},   {TimeScale5, 5},   {TimeScale4, 4},   {TimeScale3, 3},   {TimeScale2, 2},
               {TimeScale1, 1},   {11, 60},          {-1, 60},          {0x7FFFFFFF, 60}};
  for (const auto& c : cases) EXPECT_EQ(GetTimeScaleMinutes(c.code), c.minutes) << c.code;
}

TEST(PlannerDatesTest, RoundToIntSendsHalvesUp) {
  const struct {
    // The expected values match floor(x + 0.5): 2.5 gives 3, while -2.5 gives floor(-2.0) = -2.
    double x;
    int rounded;
  } cases[] = {{2.5, 3}, {2.4, 2}, {-2.5, -2}, {-2.6, -3}, {0.3, 0}, {-0.3, 0}, {-0.7, -1}, {0.5, 1}, {-0.5, 0}};
  for (const auto& c : cases) EXPECT_EQ(RoundToInt(c.x), c.rounded) << c.x;
}

TEST(PlannerDatesTest, FirstDayOfWeekKeepsTheTimeOfDay) {
  // 6 May 2024 was a Monday.
  const struct {
    COleDateTime date;
    // Counts from 1 for Sunday to 7 for Saturday. Sunday 12 May with first day 2 goes back six
    // days to Monday 6 May; Monday 6 May with first day 7 goes back two, to Saturday 4 May.
    int firstDay;
    COleDateTime start;
  } cases[] = {
      {COleDateTime(2024, 5, 6, 9, 30, 0), 2, COleDateTime(2024, 5, 6, 9, 30, 0)},
      {COleDateTime(2024, 5, 12, 18, 0, 0), 2, COleDateTime(2024, 5, 6, 18, 0, 0)},
      {COleDateTime(2024, 5, 12, 18, 0, 0), 1, COleDateTime(2024, 5, 12, 18, 0, 0)},
      {COleDateTime(2024, 5, 11, 0, 0, 0), 1, COleDateTime(2024, 5, 5, 0, 0, 0)},
      {COleDateTime(2024, 5, 6, 0, 0, 0), 7, COleDateTime(2024, 5, 4, 0, 0, 0)},
      {COleDateTime(2024, 1, 1, 8, 0, 0), 2, COleDateTime(2024, 1, 1, 8, 0, 0)},
      {COleDateTime(2023, 1, 1, 8, 0, 0), 2, COleDateTime(2022, 12, 26, 8, 0, 0)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetFirstDayOfWeekDate(c.date, c.firstDay), c.start)
        << c.date.Format(L"%Y-%m-%d").GetString() << " first " << c.firstDay;
  }
}

TEST(PlannerDatesTest, SameDayMeansSameYearAndDayOfYear) {
  const struct {
    COleDateTime a;
    COleDateTime b;
    BOOL same;
  } cases[] = {
      {COleDateTime(2024, 3, 1, 0, 0, 0), COleDateTime(2024, 3, 1, 23, 59, 59), TRUE},
      {COleDateTime(2024, 3, 1, 23, 59, 59), COleDateTime(2024, 3, 2, 0, 0, 0), FALSE},
      {COleDateTime(2024, 3, 1, 12, 0, 0), COleDateTime(2023, 3, 1, 12, 0, 0), FALSE},
      // Day 61 is 1 March in a leap year and 2 March otherwise.
      {COleDateTime(2024, 3, 1, 12, 0, 0), COleDateTime(2025, 3, 2, 12, 0, 0), FALSE},
  };
  for (const auto& c : cases) EXPECT_EQ(IsSameDay(c.a, c.b), c.same);
}

}  // namespace
