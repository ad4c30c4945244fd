/*
 * Checks how a selection of days takes, refuses and moves days, using plain day numbers and no
 * window. The selection works on a months object that holds the allowed range and the shown month,
 * so cases change that first and then ask the selection. The bool results tell whether the
 * selection changed. To follow a change of month, a case gets an offset in days from
 * FollowShownMonths and passes it to Shift.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/pickers/CalendarSelection.h"

namespace {

long Day(int year, int month, int day) { return CalendarDays::DayNumber(year, month, day); }

struct SelectionTest : ::testing::Test {
  CalendarMonths months;
  // Built from months, which therefore has to be declared before it.
  CalendarSelection selection{months};
};

TEST_F(SelectionTest, SelectingTheSameDayAgainChangesNothing) {
  EXPECT_TRUE(selection.Select(Day(2024, 5, 6), false));
  EXPECT_FALSE(selection.Select(Day(2024, 5, 6), false));
  EXPECT_TRUE(selection.Select(Day(2024, 5, 7), true));
  EXPECT_EQ(selection.GetCount(), 1u) << "adding is replacing without multi-select";
}

TEST_F(SelectionTest, DaysOutsideTheRangeAreNotSelected) {
  months.SetRange(Day(2024, 3, 15), Day(2024, 12, 31));
  selection.Select(Day(2024, 5, 6), false);
  EXPECT_FALSE(selection.Select(Day(2025, 1, 1), false));
  // Both refused days lie one day outside the range, while its last day is accepted: the limits
  // are inclusive.
  EXPECT_FALSE(selection.Select(Day(2024, 3, 14), false));
  EXPECT_TRUE(selection.Select(Day(2024, 12, 31), false));
  EXPECT_TRUE(selection.IsSelected(Day(2024, 12, 31)));
}

TEST_F(SelectionTest, SetDaysKeepsOnlyAllowedDaysAndNeedsMultiSelect) {
  months.SetRange(Day(2024, 3, 15), Day(2024, 12, 31));
  EXPECT_FALSE(selection.SetDays({Day(2024, 5, 6)}));
  EXPECT_TRUE(selection.IsEmpty());
  selection.EnableMultiSelect(true, false);
  EXPECT_TRUE(selection.SetDays({Day(2024, 3, 14), Day(2024, 5, 6), Day(2024, 12, 31), Day(2025, 1, 1)}));
  EXPECT_EQ(selection.GetDays(), (std::set<long>{Day(2024, 5, 6), Day(2024, 12, 31)}));
  // The same two days in another order make the same set, so nothing changes.
  EXPECT_FALSE(selection.SetDays({Day(2024, 12, 31), Day(2024, 5, 6)}));
}

TEST_F(SelectionTest, ShiftingDropsDaysThatLeaveTheRange) {
  months.SetRange(Day(2024, 3, 15), Day(2024, 12, 31));
  selection.EnableMultiSelect(true, false);
  selection.SetDays({Day(2024, 12, 29), Day(2024, 12, 30)});
  // The 29th moves to the 31st and stays; the 30th would become 1 January 2025 and is dropped.
  EXPECT_TRUE(selection.Shift(2));
  EXPECT_EQ(selection.GetDays(), (std::set<long>{Day(2024, 12, 31)}));
}

TEST_F(SelectionTest, TurningMultiSelectOffClearsSeveralDaysButKeepsOne) {
  selection.EnableMultiSelect(true, false);
  selection.SetDays({Day(2024, 5, 6), Day(2024, 5, 7), Day(2024, 5, 8)});
  EXPECT_TRUE(selection.EnableMultiSelect(false, false));
  EXPECT_TRUE(selection.IsEmpty());
  selection.Select(Day(2024, 5, 6), false);
  selection.EnableMultiSelect(true, false);
  EXPECT_FALSE(selection.EnableMultiSelect(false, false));
  EXPECT_TRUE(selection.IsSelected(Day(2024, 5, 6)));
}

TEST_F(SelectionTest, ADayFollowsTheStepsKeepingItsNumber) {
  months.ShowMonth(2024, 3);
  selection.Select(Day(2024, 3, 31), false);
  // April has no 31st, so the day falls back to the 30th. It then stays on the 30th in May, which
  // has 31 days, because each step starts from the day now selected. February 2024 later cuts it
  // to the 29th.
  const long expected[] = {Day(2024, 4, 30), Day(2024, 5, 30), Day(2024, 6, 30)};
  for (long day : expected) {
    months.ShowNextMonth();
    selection.Shift(selection.FollowShownMonths());
    EXPECT_TRUE(selection.IsSelected(day)) << day;
  }
  months.ShowMonth(2024, 2);
  selection.Shift(selection.FollowShownMonths());
  EXPECT_TRUE(selection.IsSelected(Day(2024, 2, 29)));
}

TEST_F(SelectionTest, AWholeWeekKeepsItsRow) {
  selection.EnableMultiSelect(true, true);
  months.ShowMonth(2024, 5);
  // The third row of May 2024 (Sunday first): 12 to 18 May.
  std::vector<long> week;
  for (int i = 0; i < 7; ++i) week.push_back(Day(2024, 5, 12 + i));
  selection.SetDays(week);
  // June 2024 starts on a Saturday, so its third row begins on the 9th, 28 days after 12 May.
  // Keeping the day number would give 12 June, a Wednesday, and break the week.
  months.ShowNextMonth();
  selection.Shift(selection.FollowShownMonths());
  // June's third row: 9 to 15 June.
  EXPECT_EQ(selection.GetFirst(), Day(2024, 6, 9));
  EXPECT_EQ(selection.GetLast(), Day(2024, 6, 15));
}

}  // namespace
