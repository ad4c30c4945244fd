/*
 * Checks which days of May 2024 a planner marks in a linked calendar as appointments are added and
 * removed. The fixture joins the two through the planner's calendar pointer, and the test reads
 * the marks back day by day after each change.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/pickers/CDovoCalendar.h"
#include "ui/planner/tests/win32/PlannerWindow.h"

namespace {

// A planner linked to a calendar that shows May 2024.
struct LinkedCalendar {
  LinkedCalendar() {
    calendar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), CWnd::FromHandle(window.owner.handle()), 2);
    calendar.ShowPickedMonth(2024, 5);
    window.planner.calendar = &calendar;
  }
  // The pointer is cleared first, so that nothing the planner does later reaches a calendar whose
  // window is gone. The calendar member is also destroyed before window, being declared after it.
  ~LinkedCalendar() {
    window.planner.calendar = nullptr;
    calendar.DestroyWindow();
  }

  std::vector<int> MarkedDays() const {
    std::vector<int> days;
    for (int day = 1; day <= 31; ++day) {
      if (calendar.IsDateMarked(2024, 5, day)) days.push_back(day);
    }
    return days;
  }

  PlannerWindow window;
  CDovoCalendar calendar;
};

TEST(PlannerCalendarMarksTest, TheCalendarMarksTheDaysTimedAppointmentsCover) {
  LinkedCalendar linked;
  ASSERT_NE(linked.window.Add(May(15, 9), May(15, 10)), nullptr);
  EXPECT_EQ(linked.MarkedDays(), std::vector<int>({15}));
  // To midnight two days on: the midnight itself is no day of it.
  ASSERT_NE(linked.window.Add(May(10, 22), May(12)), nullptr);
  EXPECT_EQ(linked.MarkedDays(), std::vector<int>({10, 11, 15}));
  ASSERT_NE(linked.window.Add(May(20), May(20), TRUE), nullptr);
  EXPECT_EQ(linked.MarkedDays(), std::vector<int>({10, 11, 15})) << "all-day appointments mark nothing";

  // Without a new query the marks stay as they were.
  ASSERT_TRUE(linked.window.planner.AddAppointment(PlannerWindow::Make(May(25, 9), May(25, 10)), FALSE, FALSE));
  EXPECT_EQ(linked.MarkedDays(), std::vector<int>({10, 11, 15}));
  // Brings in 25 May, which the appointment added just before had not marked by itself.
  linked.window.planner.UpdateCalendarMarks();
  EXPECT_EQ(linked.MarkedDays(), std::vector<int>({10, 11, 15, 25}));

  ASSERT_TRUE(linked.window.planner.RemoveAllAppointments());
  EXPECT_TRUE(linked.MarkedDays().empty());
}

}  // namespace
