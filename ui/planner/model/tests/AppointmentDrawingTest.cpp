/*
 * Checks the screen geometry an appointment keeps for itself: the rectangles given for each day,
 * their visibility, hit testing and the room left for resize handles. SetRectDraw is called day by
 * day; for an appointment over several days, adjoining rectangles of one row grow into one part of
 * the draw map, and a new row begins another. SetVisibleDraw then has to switch a rectangle on
 * before PointInRect finds it. The dates lie in May 2024, where the 6th is a Monday.
 */
#include <afxdisp.h>
#include <gtest/gtest.h>

#include <memory>

#include "ui/planner/model/CDovoAppointment.h"

namespace {

COleDateTime May(int day, int hour = 0, int minute = 0) { return COleDateTime(2024, 5, day, hour, minute, 0); }

// ResetDraw comes last so that each test starts with no rectangle and nothing visible for the
// interval just set.
std::unique_ptr<CDovoAppointment> Appointment(const COleDateTime& start, const COleDateTime& finish,
                                              BOOL allDay = FALSE) {
  auto appointment = std::make_unique<CDovoAppointment>();
  appointment->SetAllDay(allDay);
  appointment->SetInterval(start, finish);
  appointment->ResetDraw();
  return appointment;
}

// The border tells which true ends a part holds: 1 for the start, 2 for the finish, 3 for both,
// and so where the bar is closed rather than continued.
int BorderOf(const CDovoAppointment& appointment, INT_PTR part) {
  return appointment.GetDrawMap().GetAt(part).drawStruct->border;
}

TEST(AppointmentDrawingTest, PartsMarkTheDaysThatHoldStartAndFinish) {
  // Monday 6 May 10:00 to Tuesday midnight: the midnight gets no part.
  auto midnight = Appointment(May(6, 10), May(7));
  midnight->SetRectDraw(CRect(0, 10, 50, 20), May(6));
  midnight->SetRectDraw(CRect(50, 10, 100, 20), May(7));
  ASSERT_EQ(midnight->GetDrawMap().GetCount(), 1);
  // The part still records midnight of 7 May as its finish, and asking for that day gives Monday's
  // rectangle, although the rectangle offered for the 7th was dropped.
  EXPECT_EQ(midnight->GetDrawMap().GetAt(0).finish, May(7));
  EXPECT_EQ(midnight->GetRectDraw(May(7)), CRect(0, 10, 50, 20));
  EXPECT_EQ(BorderOf(*midnight, 0), 3);

  auto threeDays = Appointment(May(6, 9), May(8, 17));
  // The rectangles are 0 to 50, 50 to 100 and 100 to 150 on the same row. Each begins where the
  // last one ended, so they join into one part that holds both ends.
  for (int day = 6; day <= 8; ++day) threeDays->SetRectDraw(CRect((day - 6) * 50, 10, (day - 5) * 50, 20), May(day));
  ASSERT_EQ(threeDays->GetDrawMap().GetCount(), 1);
  EXPECT_EQ(BorderOf(*threeDays, 0), 3);

  // 4 May is a Saturday, so the bar breaks after it and goes on in the next row at y 40. Sunday
  // and Monday join there, which leaves two parts, one with the start and one with the finish.
  auto twoRows = Appointment(May(4, 9), May(6, 17));
  twoRows->SetRectDraw(CRect(300, 10, 350, 20), May(4));
  twoRows->SetRectDraw(CRect(0, 40, 50, 50), May(5));
  twoRows->SetRectDraw(CRect(50, 40, 100, 50), May(6));
  ASSERT_EQ(twoRows->GetDrawMap().GetCount(), 2);
  EXPECT_EQ(BorderOf(*twoRows, 0), 1);
  EXPECT_EQ(BorderOf(*twoRows, 1), 2);

  // Begun before the first day shown: its first part is no start.
  auto begunBefore = Appointment(May(1, 9), May(7, 17));
  begunBefore->SetRectDraw(CRect(0, 10, 50, 20), May(6));
  begunBefore->SetRectDraw(CRect(50, 10, 100, 20), May(7));
  ASSERT_EQ(begunBefore->GetDrawMap().GetCount(), 1);
  EXPECT_EQ(BorderOf(*begunBefore, 0), 2);

  // Ends after the last day shown.
  auto endsAfter = Appointment(May(6, 9), May(9, 17));
  endsAfter->SetRectDraw(CRect(0, 10, 50, 20), May(6));
  endsAfter->SetRectDraw(CRect(50, 10, 100, 20), May(7));
  EXPECT_EQ(BorderOf(*endsAfter, 0), 1);
}

// An appointment within one day bypasses the draw map: its single rectangle is returned with or
// without a day, and the map stays empty.
TEST(AppointmentDrawingTest, ASingleDayKeepsOneRectangle) {
  auto appointment = Appointment(May(6, 9), May(6, 10));
  EXPECT_FALSE(appointment->IsVisibleDraw());
  appointment->SetRectDraw(CRect(10, 20, 110, 60), May(6));
  EXPECT_EQ(appointment->GetDrawMap().GetCount(), 0);
  EXPECT_EQ(appointment->GetRectDraw(), CRect(10, 20, 110, 60));
  EXPECT_EQ(appointment->GetRectDraw(May(6)), CRect(10, 20, 110, 60));
  EXPECT_FALSE(appointment->PointInRect(CPoint(50, 30))) << "not visible yet";
  appointment->SetVisibleDraw(TRUE, May(6));
  EXPECT_TRUE(appointment->PointInRect(CPoint(50, 30)));
  EXPECT_EQ(appointment->GetPartRect(TRUE), CRect(10, 20, 110, 60));
  // A reset has to clear both the rectangle and the visibility; a leftover flag would make the
  // next layout visible too early.
  appointment->ResetDraw();
  EXPECT_TRUE(appointment->GetRectDraw().IsRectEmpty());
  EXPECT_FALSE(appointment->IsVisibleDraw());
}

// The two rectangles lie on different rows, so they are separate parts with separate flags.
// Showing 5 May must not show 4 May, and 9 May has no part to show.
TEST(AppointmentDrawingTest, VisibilityOfAPartChangesOnlyThatPart) {
  auto appointment = Appointment(May(4, 9), May(6, 17));
  appointment->SetRectDraw(CRect(300, 10, 350, 20), May(4));
  appointment->SetRectDraw(CRect(0, 40, 100, 50), May(5));
  appointment->SetVisibleDraw(TRUE, May(5));
  appointment->SetVisibleDraw(TRUE, May(9));
  EXPECT_FALSE(appointment->IsVisibleDraw(May(4)));
  EXPECT_TRUE(appointment->IsVisibleDraw(May(5)));
  // Without a day the question is not answered by a single visible part, so it stays false here.
  EXPECT_FALSE(appointment->IsVisibleDraw()) << "a day without a part changes nothing";
  EXPECT_EQ(appointment->GetPartRect(TRUE), CRect(0, 40, 100, 50));
  EXPECT_FALSE(appointment->PointInRect(CPoint(310, 15)));
  EXPECT_TRUE(appointment->PointInRect(CPoint(10, 45)));
}

TEST(AppointmentDrawingTest, HitTestFindsEdgesAndTheMoveHandle) {
  auto shortOne = Appointment(May(6, 9), May(6, 10));
  shortOne->SetRectDraw(CRect(10, 20, 110, 60));
  shortOne->SetVisibleDraw(TRUE);
  // The drawn content begins at x 16 while the rectangle begins at x 10, which leaves 10 to 15 as
  // the move handle. Hence x 12 is a move and x 16 is already body.
  shortOne->SetDrawResult(0, CRect(16, 20, 110, 60), CRect(16, 20, 110, 60));

  // A week bar from Monday to Wednesday whose first part begins before the view.
  auto longOne = Appointment(May(1, 9), May(8, 17));
  longOne->SetRectDraw(CRect(0, 10, 50, 20), May(6));
  longOne->SetRectDraw(CRect(50, 10, 150, 20), May(7));
  longOne->SetRectDraw(CRect(150, 10, 200, 20), May(8));
  // Making 6 May visible is enough for all three days, because their rectangles have joined into
  // one part from x 0 to 200.
  longOne->SetVisibleDraw(TRUE, May(6));

  // The points sit on both sides of each limit. At the top, y 24 still resizes and 25 does not; at
  // the bottom, 56 resizes and 55 does not, and y 60 is outside because a CRect excludes its
  // bottom edge. The long bar has no left handle, since its start is not in view, and x 150, where
  // two days meet, is plain body.
  const struct {
    const CDovoAppointment* appointment;
    CPoint point;
    int code;
  } cases[] = {
      {shortOne.get(), CPoint(50, 22), CDovoAppointment::HitTop},
      {shortOne.get(), CPoint(50, 24), CDovoAppointment::HitTop},
      {shortOne.get(), CPoint(50, 25), CDovoAppointment::HitBody},
      {shortOne.get(), CPoint(12, 30), CDovoAppointment::HitMove},
      {shortOne.get(), CPoint(16, 30), CDovoAppointment::HitBody},
      {shortOne.get(), CPoint(50, 56), CDovoAppointment::HitBottom},
      {shortOne.get(), CPoint(50, 55), CDovoAppointment::HitBody},
      {shortOne.get(), CPoint(50, 60), CDovoAppointment::HitNowhere},
      {shortOne.get(), CPoint(9, 30), CDovoAppointment::HitNowhere},
      {longOne.get(), CPoint(2, 15), CDovoAppointment::HitBody},
      {longOne.get(), CPoint(197, 15), CDovoAppointment::HitRight},
      {longOne.get(), CPoint(150, 15), CDovoAppointment::HitBody},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.appointment->HitTest(c.point), c.code) << c.point.x << "," << c.point.y;
  }
}

// Four pixels come off each end that can be dragged. All-day and multi-day appointments lose them
// left and right, 10 to 14 and 110 to 106, even in a vertical view. A timed one within a day loses
// them at top and bottom when vertical, 20 to 24 and 60 to 56, and nothing otherwise.
TEST(AppointmentDrawingTest, AdjustLeavesRoomForTheResizableEnds) {
  const struct {
    BOOL allDay;
    COleDateTime finish;
    BOOL vertical;
    CRect expected;
  } cases[] = {
      {TRUE, May(6), FALSE, CRect(14, 20, 106, 60)},
      {FALSE, May(8, 10), TRUE, CRect(14, 20, 106, 60)},
      {FALSE, May(6, 10), TRUE, CRect(10, 24, 110, 56)},
      {FALSE, May(6, 10), FALSE, CRect(10, 20, 110, 60)},
  };
  for (const auto& c : cases) {
    auto appointment = Appointment(May(6, 9), c.finish, c.allDay);
    CRect rect(10, 20, 110, 60);
    appointment->AdjustRect(rect, c.vertical);
    EXPECT_EQ(rect, c.expected);
  }
}

}  // namespace
