/*
 * Tests the work week view, which shows a number of days counted from Monday of the week that
 * holds the date. The number comes from the planner's workWeekDays and is taken up when a date is
 * set. The tests cover the range, paging by weeks, and what becomes of a day view's selection when
 * the planner switches over.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/planner/CDovoPlannerViewDay.h"
#include "ui/planner/CDovoPlannerViewWorkWeek.h"
#include "ui/planner/tests/win32/PlannerViewHost.h"

namespace {

COleDateTime June(int day, int hour = 0, int minute = 0, int second = 0) {
  return COleDateTime(2015, 6, day, hour, minute, second);
}

// The last day is Monday plus the count less one: 5 gives 8 to 12 June, while 0 and -3 act as 1
// and 9 acts as 7. Sunday 14 June belongs to the week begun on the 8th.
TEST(WorkWeekViewTest, ShowsTheWorkingDaysOfTheDatesWeekFromMonday) {
  const struct {
    COleDateTime date;
    int workWeekDays;
    COleDateTime lastDay;
  } cases[] = {
      {June(10, 15), 5, June(12)},  // Wednesday
      {June(14), 5, June(12)},      // Sunday: the week it ends
      {June(8), 7, June(14)},
      {June(12), 1, June(8)},
      // Outside one to seven the work week is kept to a day or a week.
      {June(10), 0, June(8)},
      {June(10), -3, June(8)},
      {June(10), 9, June(14)},
  };
  ViewWindow window;
  auto* view = ShowType<CDovoPlannerViewWorkWeek>(window.planner, CDovoPlannerManagerCtrl::PlannerTypeWorkWeek);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.workWeekDays);
    // Must come before SetDate, which is what reads the count.
    window.planner.workWeekDays = c.workWeekDays;
    view->SetDate(c.date);
    EXPECT_EQ(view->GetDateStart(), June(8));
    EXPECT_EQ(view->GetDateEnd(), c.lastDay + COleDateTimeSpan(0, 23, 59, 59));
    EXPECT_EQ(view->dayRects.GetSize(), view->GetDayCount());
    // The current date loses its time of day but is not pulled into the visible range: 14 June
    // stays current although five days end on the 12th.
    EXPECT_EQ(view->GetCurrentDate(), June(c.date.GetDay()));
  }
}

TEST(WorkWeekViewTest, PagesByWeeksAndIgnoresIntervals) {
  ViewWindow window;
  auto* view = ShowType<CDovoPlannerViewWorkWeek>(window.planner, CDovoPlannerManagerCtrl::PlannerTypeWorkWeek);
  view->SetDate(June(10));
  // Paging moves by seven days, not by the five shown: from 8 June to the 15th, and back to the
  // 1st.
  EXPECT_EQ(view->GetNextDateStart(), June(15));
  EXPECT_EQ(view->GetPrevDateStart(), June(1));
  // An interval of a whole month leaves the shown week as it was.
  view->SetDateInterval(June(1), June(30));
  EXPECT_EQ(view->GetDateStart(), June(8));
  EXPECT_EQ(view->GetDateEnd(), June(12, 23, 59, 59));
  EXPECT_EQ(view->GetName(), CString(L"Work Week View"));
}

// With this time scale a row is half an hour. A first working hour of 9.40 is 9:24, which selects
// the row from 9:30 and not the one from 9:00 that contains it.
TEST(WorkWeekViewTest, ASelectionOutsideTheWeekMovesToMondaysFirstWorkingRow) {
  const struct {
    double firstWorkingHour;
    COleDateTime start;
    COleDateTime end;
  } cases[] = {
      {9.0, COleDateTime(2024, 5, 6, 9, 0, 0), COleDateTime(2024, 5, 6, 9, 29, 59)},
      {9.40, COleDateTime(2024, 5, 6, 9, 30, 0), COleDateTime(2024, 5, 6, 9, 59, 59)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.firstWorkingHour);
    ViewWindow window;
    window.planner.timeScale = 1;
    window.planner.firstWorkingHour = c.firstWorkingHour;
    // Saturday in the day view: the work week takes the week over, and the
    // selection, outside it, moves to Monday's first working row.
    CDovoPlannerView* day = window.planner.GetCurrentView();
    day->SetDate(COleDateTime(2024, 5, 11, 0, 0, 0));
    day->SetSelection(COleDateTime(2024, 5, 11, 14, 0, 0), COleDateTime(2024, 5, 11, 14, 29, 59), FALSE);
    auto* view = ShowType<CDovoPlannerViewWorkWeek>(window.planner, CDovoPlannerManagerCtrl::PlannerTypeWorkWeek);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDateStart(), COleDateTime(2024, 5, 6, 0, 0, 0));
    EXPECT_EQ(view->GetSelectionStart(), c.start);
    EXPECT_EQ(view->GetSelectionEnd(), c.end);
    EXPECT_EQ(view->GetDayCount(), 5);
  }
}

// Thursday 9 May lies within Monday to Friday, so both the date and the selected half hour survive
// the switch.
TEST(WorkWeekViewTest, ASelectionInsideTheWeekStaysWithItsDay) {
  ViewWindow window;
  window.planner.timeScale = 1;
  CDovoPlannerView* day = window.planner.GetCurrentView();
  day->SetDate(COleDateTime(2024, 5, 9, 0, 0, 0));
  day->SetSelection(COleDateTime(2024, 5, 9, 14, 0, 0), COleDateTime(2024, 5, 9, 14, 29, 59), FALSE);
  auto* view = ShowType<CDovoPlannerViewWorkWeek>(window.planner, CDovoPlannerManagerCtrl::PlannerTypeWorkWeek);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetCurrentDate(), COleDateTime(2024, 5, 9, 0, 0, 0));
  EXPECT_EQ(view->GetDateStart(), COleDateTime(2024, 5, 6, 0, 0, 0));
  EXPECT_EQ(view->GetSelectionStart(), COleDateTime(2024, 5, 9, 14, 0, 0));
  EXPECT_EQ(view->GetSelectionEnd(), COleDateTime(2024, 5, 9, 14, 29, 59));
}

// The view keeps the day count it took at the last SetDate. Day count and cell rectangles
// therefore change together, not as soon as the planner's setting does.
TEST(WorkWeekViewTest, AWorkWeekChangeWaitsForTheNextDate) {
  ViewWindow window;
  auto* view = ShowType<CDovoPlannerViewWorkWeek>(window.planner, CDovoPlannerManagerCtrl::PlannerTypeWorkWeek);
  view->SetDate(June(10));
  window.planner.workWeekDays = 3;
  EXPECT_EQ(view->GetDayCount(), 5);
  view->SetDate(June(10));
  EXPECT_EQ(view->GetDayCount(), 3);
  EXPECT_EQ(view->dayRects.GetSize(), 3);
}

}  // namespace
