/*
 * Checks the selection through the calendar window, where dates arrive with a time of day and the
 * owner is told of changes. Days are stored at midnight and limits count by whole days. A date
 * outside the limits leaves the selection, the shown month and the number of notices as they were.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/pickers/tests/CalendarTestWindow.h"

namespace {

// The window part creates the calendar and then clears the owner's record, so each case starts
// with a count of zero.
struct CalendarSelectionWindowTest : ::testing::Test, CalendarWindowFixture {};

TEST_F(CalendarSelectionWindowTest, SetDateShowsItsMonthAndNotifiesOnce) {
  calendar.SetDate(COleDateTime(2024, 7, 15, 10, 30, 0));
  EXPECT_EQ(calendar.GetFirstShownYear(), 2024);
  EXPECT_EQ(calendar.GetFirstShownMonth(), 7);
  EXPECT_EQ(Notifications(), 1u);
  EXPECT_EQ(calendar.GetDate(), COleDateTime(2024, 7, 15, 0, 0, 0));
  calendar.SetDate(COleDateTime(2024, 7, 15, 0, 0, 0));
  EXPECT_EQ(Notifications(), 1u) << "the same day again";

  calendar.SetMaxDate(COleDateTime(2024, 12, 31, 23, 59, 59));
  calendar.SetDate(COleDateTime(2025, 1, 2, 0, 0, 0));
  EXPECT_EQ(calendar.GetDate(), COleDateTime(2024, 7, 15, 0, 0, 0));
  EXPECT_EQ(calendar.GetFirstShownMonth(), 7);
  EXPECT_EQ(Notifications(), 1u) << "after the maximum";
}

TEST_F(CalendarSelectionWindowTest, AMaximumAtMidnightKeepsItsDay) {
  const struct {
    const char* name;
    COleDateTime maximum;
  } cases[] = {
      {"midnight", {2024, 12, 31, 0, 0, 0}},
      {"noon", {2024, 12, 31, 12, 0, 0}},
  };
  for (const auto& c : cases) {
    calendar.SetMaxDate(COleDateTime(0.0));
    // Moves the selection off the 31st that the first pass left behind. Otherwise the check after
    // the next SetDate could pass on the old selection.
    calendar.SetDate(COleDateTime(2024, 12, 1, 0, 0, 0));
    calendar.SetMaxDate(c.maximum);
    calendar.SetDate(COleDateTime(2024, 12, 31, 0, 0, 0));
    EXPECT_EQ(calendar.GetDate(), COleDateTime(2024, 12, 31, 0, 0, 0)) << c.name;
    CRect cell;
    EXPECT_TRUE(calendar.GetDayRect(2024, 12, 31, cell)) << c.name;
    EXPECT_FALSE(cell.IsRectEmpty()) << c.name << ": the 31st is drawn";
    calendar.SetDate(COleDateTime(2025, 1, 1, 0, 0, 0));
    EXPECT_EQ(calendar.GetDate(), COleDateTime(2024, 12, 31, 0, 0, 0)) << c.name << ": the next day is out";
  }
}

TEST_F(CalendarSelectionWindowTest, SetSelectedDatesAndShiftKeepDaysInsideTheRange) {
  calendar.SetDate(COleDateTime(2024, 3, 20, 0, 0, 0));
  calendar.SetMinDate(COleDateTime(2024, 3, 15, 0, 0, 0));
  calendar.SetMaxDate(COleDateTime(2024, 3, 28, 0, 0, 0));
  calendar.EnableMultiSelect(TRUE);
  CList<DATE, DATE&> given;
  for (const COleDateTime& date :
       {COleDateTime(2024, 3, 14, 12, 0, 0), COleDateTime(2024, 3, 20, 18, 0, 0), COleDateTime(2024, 3, 27, 6, 0, 0)}) {
    // The list's AddTail takes a DATE&, which cannot bind to a temporary, so the converted value
    // needs a variable.
    DATE value = date;
    given.AddTail(value);
  }
  calendar.SetSelectedDates(given);
  CList<DATE, DATE&> selected;
  calendar.GetSelectedDates(selected);
  // Stops the case here on a wrong count, as GetHead and GetTail must not be called on an empty
  // list.
  ASSERT_EQ(selected.GetCount(), 2);
  EXPECT_EQ(selected.GetHead(), static_cast<DATE>(COleDateTime(2024, 3, 20, 0, 0, 0))) << "the time is dropped";
  EXPECT_EQ(selected.GetTail(), static_cast<DATE>(COleDateTime(2024, 3, 27, 0, 0, 0)));

  // The 20th moves to the 22nd and stays; the 27th would become the 29th, a day past the maximum
  // of the 28th, and is dropped.
  calendar.ShiftSelection(COleDateTimeSpan(2, 0, 0, 0));
  EXPECT_TRUE(calendar.IsDateSelected(COleDateTime(2024, 3, 22, 0, 0, 0)));
  EXPECT_FALSE(calendar.IsDateSelected(COleDateTime(2024, 3, 29, 0, 0, 0))) << "past the maximum";
}

TEST_F(CalendarSelectionWindowTest, TurningMultiSelectOffWithThreeDaysSelectsNoneSilently) {
  calendar.SetDate(COleDateTime(2024, 3, 20, 0, 0, 0));
  calendar.EnableMultiSelect(TRUE);
  CList<DATE, DATE&> days;
  for (int day = 20; day <= 22; ++day) {
    DATE value = COleDateTime(2024, 3, day, 0, 0, 0);
    days.AddTail(value);
  }
  calendar.SetSelectedDates(days);
  // Clears the notices of the setup, so the zero below speaks only for turning multi-select off.
  owner.clear();
  calendar.EnableMultiSelect(FALSE);
  EXPECT_EQ(calendar.GetDate(), COleDateTime(0.0));
  EXPECT_EQ(Notifications(), 0u);
}

}  // namespace
