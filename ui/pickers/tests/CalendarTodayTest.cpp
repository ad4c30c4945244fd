#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/TestOwnerWindow.h"
#include "ui/pickers/CDovoCalendarMenuButton.h"
#include "ui/pickers/tests/CalendarTestWindow.h"
#include "ui/pickers/tests/FixedCalendarClock.h"

namespace {

// A day far from the machine's own today.
const COleDateTime kLeapDayNoon(2024, 2, 29, 12, 30, 0);

TEST(CalendarTodayTest, ANewCalendarShowsAndSelectsTodayAndANewButtonKeepsTheMoment) {
  FixedCalendarClock clock(kLeapDayNoon);
  TestCalendar calendar;
  EXPECT_EQ(calendar.GetFirstShownYear(), 2024);
  EXPECT_EQ(calendar.GetFirstShownMonth(), 2);
  EXPECT_EQ(calendar.GetDate(), COleDateTime(2024, 2, 29, 0, 0, 0));

  const CDovoCalendarMenuButton button(4711, -1, L"Date");
  EXPECT_EQ(button.GetDate(), kLeapDayNoon);
}

TEST(CalendarTodayTest, TheTodayButtonBringsBackTodaysMonth) {
  FixedCalendarClock clock(kLeapDayNoon);
  CalendarWindowFixture fixture;
  TestCalendar& calendar = fixture.calendar;
  calendar.ShowTodayButton(TRUE);
  calendar.SetDate(COleDateTime(2030, 6, 1, 0, 0, 0));
  ASSERT_EQ(calendar.GetFirstShownYear(), 2030);
  calendar.SendMessage(WM_COMMAND, MAKEWPARAM(101, BN_CLICKED), 0);
  EXPECT_EQ(calendar.GetFirstShownYear(), 2024);
  EXPECT_EQ(calendar.GetFirstShownMonth(), 2);
}

}  // namespace
