/*
 * Covers the planner's view logic from plain calculation up to a live window. The first two tests
 * run without any window, on appointments and on a view whose range is set by hand. The hit test
 * wires a bare view to a control that is never created as a window, filling in the rectangles that
 * layout would supply. The wheel test needs real layout and message dispatch, so it goes through
 * PlannerWindow.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "ui/planner/CDovoPlannerView.h"
#include "ui/planner/tests/win32/PlannerWindow.h"

namespace {

// A timed appointment excludes its finish: 22:00 to midnight is not on 7 May, but one second more
// puts it there. A zero-length one still counts on its own day. An all-day finish is inclusive, so
// 6 to 8 May covers noon on the 8th but not the 9th.
TEST(PlannerViewTest, AppointmentsBelongToTheDaysTheyCover) {
  const struct {
    COleDateTime start;
    COleDateTime finish;
    BOOL allDay;
    COleDateTime day;
    BOOL inDay;
  } cases[] = {
      {May(6, 22), May(7), FALSE, May(6), TRUE},
      {May(6, 22), May(7), FALSE, May(7), FALSE},
      {May(6, 22), May(7, 0, 0, 1), FALSE, May(7), TRUE},
      {May(6), May(6), FALSE, May(6), TRUE},
      {May(6), May(8), TRUE, May(6), TRUE},
      {May(6), May(8), TRUE, May(8, 12), TRUE},
      {May(6), May(8), TRUE, May(9), FALSE},
      {May(6, 9), May(6, 10), FALSE, May(5), FALSE},
  };
  for (const auto& c : cases) {
    std::unique_ptr<CDovoAppointment> appointment(PlannerWindow::Make(c.start, c.finish, c.allDay));
    EXPECT_EQ(IsAppointmentInDay(appointment.get(), c.day), c.inDay)
        << c.start.Format(L"%Y-%m-%d %H:%M:%S").GetString() << " on " << c.day.Format(L"%d").GetString();
  }
  EXPECT_FALSE(IsAppointmentInDay(nullptr, May(6)));
}

TEST(PlannerViewTest, TheSelectionStaysInsideTheRange) {
  CDovoPlannerView view;
  view.dateStart = May(6);
  view.dateEnd = May(7, 23, 59, 59);
  // The finish on 9 May lies past the range and is cut to its last second, while the start is
  // kept.
  view.SetSelection(May(6, 9), May(9, 10), FALSE);
  EXPECT_EQ(view.selection[0], May(6, 9));
  EXPECT_EQ(view.selection[1], view.dateEnd);
  view.SetSelection(May(1), May(6, 10), FALSE);
  EXPECT_EQ(view.selection[0], view.dateStart);
  EXPECT_TRUE(view.IsDateInSelection(May(6, 9, 30)));
  EXPECT_FALSE(view.IsDateInSelection(May(6, 10, 0, 1)));
  EXPECT_EQ(view.GetDayCount(), 2);
}

TEST(PlannerViewTest, AMoreArrowWinsOverTheAppointmentUnderIt) {
  CDovoPlannerManagerCtrl planner;
  std::unique_ptr<CDovoAppointment> appointment(PlannerWindow::Make(May(6, 9), May(6, 10)));
  appointment->ResetDraw();
  appointment->SetRectDraw(CRect(10, 10, 200, 100));
  appointment->SetVisibleDraw(TRUE);
  appointment->SetDrawResult(0, CRect(16, 10, 200, 100), CRect(16, 10, 200, 100));
  planner.visibleAppointments.Add(appointment.get());
  CDovoPlannerView view;
  view.ctrl = &planner;
  view.viewRect = CRect(0, 0, 300, 300);
  CRect up(100, 20, 120, 28);
  CRect down(100, 80, 120, 88);
  view.upArrowRects.Add(up);
  view.downArrowRects.Add(down);
  planner.useLookDrawFlags = FALSE;
  // The point (105, 22) lies in both the up arrow and the appointment. With flags 0 the arrow
  // wins; with 0x1000 the same point answers as the appointment.
  for (const DWORD flags : {DWORD(0), DWORD(0x1000)}) {
    planner.drawFlags = flags;
    const bool arrows = flags == 0;
    EXPECT_EQ(view.HitTest(CPoint(105, 22)), arrows ? HitUpArrow : HitAppointment) << flags;
    EXPECT_EQ(view.HitTest(CPoint(105, 85)), arrows ? HitDownArrow : HitAppointment) << flags;
    // x = 11 is inside the appointment's rectangle, which starts at 10, but left of the drawn
    // part, which starts at 16.
    EXPECT_EQ(view.HitTest(CPoint(11, 50)), HitAppointmentMove);
    EXPECT_EQ(view.HitTest(CPoint(250, 250)), HitClient);
    EXPECT_EQ(view.HitTest(CPoint(301, 50)), HitNowhere);
  }
  // The appointment is declared after the planner and so is destroyed before it; emptying the list
  // leaves the planner no dangling pointer.
  planner.visibleAppointments.RemoveAll();
}

TEST(PlannerViewTest, TheWheelScrollsAWholeLineForEachNotch) {
  PlannerWindow window(SIZE{500, 200});
  CDovoPlannerViewDay* day = window.Day();
  ASSERT_GT(day->scrollMax - day->scrollPage, 2) << "the rows must not all fit";
  const struct {
    short delta;
    int position;
  } steps[] = {{-240, 2}, {100, 2}, {-120, 3}, {120, 2}, {-119, 2}};
  for (const auto& step : steps) {
    window.planner.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(step.delta)), MAKELPARAM(50, 50));
    EXPECT_EQ(day->scrollPos, step.position) << step.delta;
    EXPECT_EQ(window.planner.scrollBar.GetScrollPos(), step.position);
  }
}

}  // namespace
