/*
 * Sends mouse messages to the day captions and checks the whole-day selection they make, with
 * Shift and by dragging as well. The helper struct gives three days and a point in the middle of
 * each caption. A last test checks that selecting an appointment with Tab scrolls to it.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/planner/tests/win32/PlannerMouse.h"
#include "ui/planner/tests/win32/PlannerWindow.h"

namespace {

// Three days, May 6 to 8, their captions across the top.
struct DayCaptions {
  DayCaptions() : window(SIZE{500, 400}), mouse(window.planner) {
    window.planner.SetDateInterval(May(6), May(8, 23, 59, 59));
  }
  CPoint Caption(int day) const {
    return CPoint(window.Day()->dayRects[day].CenterPoint().x, window.Day()->captionHeight / 2);
  }
  COleDateTime Start() const { return window.Day()->selection[0]; }
  COleDateTime End() const { return window.Day()->selection[1]; }

  // The window is declared before the mouse because the mouse is constructed from its planner, and
  // members are initialised in this order.
  PlannerWindow window;
  PlannerMouse mouse;
};

TEST(DayViewMouseTest, ACaptionClickSelectsItsWholeDayAndShiftSelectsWholeDaysFromTheAnchor) {
  DayCaptions days;
  // The clicks below mean nothing unless the point really lies on a caption.
  ASSERT_EQ(days.window.planner.HitTest(days.Caption(1)), HitHeader);
  days.mouse.Click(days.Caption(1));
  EXPECT_EQ(days.Start(), May(7));
  EXPECT_EQ(days.End(), May(7, 23, 59, 59));
  EXPECT_EQ(days.window.Day()->wholeDaySelected[1], 1);
  EXPECT_EQ(days.window.planner.GetDate(), May(7));

  // The first click's day stays the anchor through both Shift clicks, so the second one turns the
  // span round instead of extending the 7th to the 8th.
  days.mouse.Click(days.Caption(2), MK_SHIFT);
  EXPECT_EQ(days.Start(), May(7));
  EXPECT_EQ(days.End(), May(8, 23, 59, 59));

  days.mouse.Click(days.Caption(0), MK_SHIFT);
  EXPECT_EQ(days.Start(), May(7, 23, 59, 59)) << "backwards the anchor's day ends the span";
  EXPECT_EQ(days.End(), May(6));
}

TEST(DayViewMouseTest, DraggingAlongTheCaptionsSelectsTheDaysPassed) {
  DayCaptions days;
  days.mouse.Send(WM_LBUTTONDOWN, days.Caption(0), MK_LBUTTON);
  days.mouse.Send(WM_MOUSEMOVE, days.Caption(2), MK_LBUTTON);
  // The selection is read before the button is released: it has to follow the movement, not wait
  // for the end of the drag.
  EXPECT_EQ(days.Start(), May(6));
  EXPECT_EQ(days.End(), May(8, 23, 59, 59));
  days.mouse.Send(WM_LBUTTONUP, days.Caption(2));
  for (int day = 0; day < 3; ++day) EXPECT_EQ(days.window.Day()->wholeDaySelected[day], 1) << day;
}

TEST(DayViewMouseTest, ACaptionClickDropsTheAppointmentSelection) {
  DayCaptions days;
  CDovoAppointment* app = days.window.Add(May(7, 9), May(7, 10));
  // The click lands on the caption of the appointment's own day, and even so the appointment must
  // not stay selected.
  days.window.planner.SelectAppointment(app, TRUE, FALSE);
  days.mouse.Click(days.Caption(1));
  EXPECT_FALSE(app->IsSelected());
}

TEST(DayViewMouseTest, TabScrollsTheAppointmentItSelectsIntoSight) {
  PlannerWindow window(SIZE{500, 300});
  CDovoAppointment* late = window.Add(May(6, 21), May(6, 22));
  window.planner.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  // Were the appointment already in sight, Tab would have nothing to scroll and the checks below
  // would prove little.
  ASSERT_FALSE(window.Day()->viewRect.PtInRect(late->GetRectDraw().CenterPoint())) << "out of sight at first";
  window.planner.SendMessage(WM_KEYDOWN, VK_TAB, 0);
  ASSERT_TRUE(late->IsSelected());
  EXPECT_GT(window.Day()->scrollPos, 0);
  const CRect drawn = late->GetRectDraw();
  // The top edge decides; the appointment's lower end may still reach past the view.
  EXPECT_LE(window.Day()->viewRect.top, drawn.top);
  EXPECT_LE(drawn.top, window.Day()->viewRect.bottom);
}

}  // namespace
