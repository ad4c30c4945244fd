/*
 * Checks how a live calendar window reacts to resizing, scrolling, date limits and a held arrow
 * button. Each test changes the window through its public calls or through messages, then reads
 * the months, dates and rectangles it reports. Timer ticks are sent by hand, so nothing waits for
 * real time to pass.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/TimerRecorder.h"
#include "testing/win32/win32/UserLocaleSeam.h"
#include "ui/pickers/tests/CalendarTestWindow.h"

namespace {

struct CalendarLayoutWindowTest : ::testing::Test, CalendarWindowFixture {};

TEST_F(CalendarLayoutWindowTest, ATinyClientShowsOneMonthAtTheTopLeft) {
  calendar.SetWindowPos(nullptr, 0, 0, 30, 20, SWP_NOZORDER | SWP_NOMOVE);
  EXPECT_EQ(calendar.GetMonthCount(), 1);
  CRect month;
  EXPECT_TRUE(calendar.GetMonthRect(0, month));
  EXPECT_EQ(month.TopLeft(), CPoint(0, 0));
  calendar.SetWindowPos(nullptr, 0, 0, 590, 390, SWP_NOZORDER | SWP_NOMOVE);
  EXPECT_GT(calendar.GetMonthCount(), 2);
}

// The first height leaves 10 below the month, too little for the button, and the second leaves 60.
// Visibility and the enabled state have to change together in both directions.
TEST_F(CalendarLayoutWindowTest, TheTodayButtonHidesWhenTooLowAndReturns) {
  calendar.ShowTodayButton(TRUE);
  const CSize month = calendar.m_layout.GetMonthSize();
  calendar.SetWindowPos(nullptr, 0, 0, month.cx, month.cy + 10, SWP_NOZORDER | SWP_NOMOVE);
  EXPECT_FALSE(calendar.m_wndTodayButton.IsWindowVisible());
  EXPECT_FALSE(calendar.m_wndTodayButton.IsWindowEnabled());
  calendar.SetWindowPos(nullptr, 0, 0, month.cx, month.cy + 60, SWP_NOZORDER | SWP_NOMOVE);
  EXPECT_TRUE(calendar.m_wndTodayButton.IsWindowVisible());
  EXPECT_TRUE(calendar.m_wndTodayButton.IsWindowEnabled());
}

TEST_F(CalendarLayoutWindowTest, AMondayStartInEnglishNamesTheDaysFromMonday) {
  // The fixture has built the calendar before this seam exists, so names in this locale have to
  // come from the call after it.
  const wintest::UserLocaleSeam seam(L"en-US");
  ASSERT_TRUE(seam.installed());
  calendar.SetFirstDayOfWeek(1);
  const wchar_t* expected[7] = {L"M", L"T", L"W", L"T", L"F", L"S", L"S"};
  for (int i = 0; i < 7; ++i) EXPECT_STREQ(calendar.m_dayNames[i].GetString(), expected[i]) << i;
}

// The cases build on one another: two notches back take June to April, one forward gives May. The
// half notch must not be carried over: 60 + 240 would leave 60, and the following -120 would then
// make only half a notch and stay in April.
TEST_F(CalendarLayoutWindowTest, TheWheelStepsWholeNotchesOnly) {
  calendar.SetDate(COleDateTime(2024, 6, 10, 0, 0, 0));
  const struct {
    short delta;
    LRESULT handled;
    int month;
  } cases[] = {{60, FALSE, 6}, {240, TRUE, 4}, {-120, TRUE, 5}};
  for (const auto& c : cases) {
    const LRESULT handled = calendar.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, c.delta), 0);
    EXPECT_EQ(handled != 0, c.handled != 0) << c.delta;
    EXPECT_EQ(calendar.GetFirstShownMonth(), c.month) << c.delta;
  }
}

TEST_F(CalendarLayoutWindowTest, AMinimumStopsTheStepsBack) {
  calendar.SetMinDate(COleDateTime(2024, 3, 15, 0, 0, 0));
  calendar.SetDate(COleDateTime(2024, 3, 20, 0, 0, 0));
  calendar.ScrollPrevMonth();
  EXPECT_EQ(calendar.GetFirstShownMonth(), 3);
  CRect cell;
  // A day before the minimum in a shown month still returns TRUE but with an empty rectangle, so
  // callers have to check the rectangle as well as the result.
  EXPECT_TRUE(calendar.GetDayRect(2024, 3, 14, cell));
  EXPECT_TRUE(cell.IsRectEmpty());
  EXPECT_TRUE(calendar.GetDayRect(2024, 3, 15, cell));
  EXPECT_FALSE(cell.IsRectEmpty());
}

// April has no 31st, so the day becomes the 30th; the next step keeps that 30 and does not go back
// to 31 in May.
TEST_F(CalendarLayoutWindowTest, ASingleDayFollowsTheStepsKeepingItsNumber) {
  calendar.SetDate(COleDateTime(2024, 3, 31, 0, 0, 0));
  calendar.ScrollNextMonth();
  EXPECT_EQ(calendar.GetDate(), COleDateTime(2024, 4, 30, 0, 0, 0));
  calendar.ScrollNextMonth();
  EXPECT_EQ(calendar.GetDate(), COleDateTime(2024, 5, 30, 0, 0, 0));
}

TEST_F(CalendarLayoutWindowTest, AHeldArrowStepsSlowlyThenFast) {
  calendar.SetDate(COleDateTime(2024, 1, 10, 0, 0, 0));
  const CRect next = calendar.m_layout.GetNextButtonRect();
  CPoint screen = next.CenterPoint();
  calendar.ClientToScreen(&screen);
  // The real pointer is put over the arrow, because the ticks step only while it is there, as the
  // end of the test shows.
  ASSERT_TRUE(::SetCursorPos(screen.x, screen.y));
  // Installed before the press, so that the timer started by the press is recorded too.
  wintest::TimerRecorder timers;
  ASSERT_TRUE(timers.installed());
  calendar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(next.CenterPoint().x, next.CenterPoint().y));
  EXPECT_EQ(calendar.GetFirstShownMonth(), 2) << "one step at the press";
  ASSERT_EQ(timers.calls().size(), 1u);
  EXPECT_EQ(timers.calls()[0].elapse, 300u);
  // February plus eleven steps is January 2025. With the step at the press that makes twelve, and
  // the twelfth replaces the 300 ms timer by one of 100 ms.
  for (int tick = 0; tick < 11; ++tick) calendar.SendMessage(WM_TIMER, 1);
  EXPECT_EQ(calendar.GetFirstShownMonth(), 1) << "eleven slow steps on: December and January";
  ASSERT_EQ(timers.calls().size(), 2u) << "the 12th step speeds up";
  EXPECT_EQ(timers.calls()[1].elapse, 100u);
  // This step moves on to February 2025 at the fast rate without setting a timer again; the next
  // tick, with the pointer away, must leave that month in place.
  calendar.SendMessage(WM_TIMER, 1);
  EXPECT_EQ(timers.calls().size(), 2u);
  ASSERT_TRUE(::SetCursorPos(0, 0));
  calendar.SendMessage(WM_TIMER, 1);
  EXPECT_EQ(calendar.GetFirstShownMonth(), 2) << "off the arrow the stepping pauses";
  calendar.SendMessage(WM_LBUTTONUP, 0, 0);
}

}  // namespace
