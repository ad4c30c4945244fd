/*
 * Checks what a calendar and its menu button take from the clock, and how the Today button acts
 * and is painted. A fixed clock stands in for the current time while it is in scope, so it is made
 * before the objects that read it.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/Rendering.h"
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
  // The calendar drops the time of day, while the button below keeps 12:30.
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
  // The message a click on the button sends to its parent, sent directly: control id in the low
  // word, BN_CLICKED in the high word.
  calendar.SendMessage(WM_COMMAND, MAKEWPARAM(101, BN_CLICKED), 0);
  EXPECT_EQ(calendar.GetFirstShownYear(), 2024);
  EXPECT_EQ(calendar.GetFirstShownMonth(), 2);
}

// The Today button wears the look's push-button face, not the system's.
TEST(CalendarTodayTest, TheTodayButtonIsDrawnByTheLook) {
  // Has to exist before the fixture's button is painted; nothing passes it on explicitly.
  wintest::RecordingLook look;
  look.m_drawPushButton = TRUE;
  CalendarWindowFixture fixture;
  fixture.calendar.ShowTodayButton(TRUE);
  CButton& today = fixture.calendar.m_wndTodayButton;
  ASSERT_TRUE(today.IsWindowVisible());
  const wintest::MemoryCanvas canvas = wintest::renderClient(today.GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  const RECT whole = {0, 0, canvas.size().cx, canvas.size().cy};
  // More than half the pixels is enough, which leaves room for a caption and edges.
  EXPECT_GT(canvas.countPixels(look.m_pushButtonFace, whole), canvas.size().cx * canvas.size().cy / 2);
}

}  // namespace
