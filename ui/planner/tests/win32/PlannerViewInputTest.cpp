/*
 * Plays mouse, keyboard and timer messages into a day view and checks the time selection, the
 * selected appointments and the messages the owner receives. Points are computed from rectangles
 * the view stores when it lays out and paints, so appointments are added and painted before a test
 * aims at them. EdgeResize prepares a drag on the right edge of an appointment of two days, and
 * the tests that use it differ in how the drag ends: release, veto, Escape, right click or arrow
 * key. The mouse works on the planner inside the window, so both live in one fixture.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/planner/tests/win32/PlannerMouse.h"
#include "ui/planner/tests/win32/PlannerWindow.h"

namespace {

struct ViewInput {
  ViewInput() : mouse(window.planner) {}
  CPoint Cell(const COleDateTime& time) const { return window.Day()->GetDateRect(time).CenterPoint(); }
  CPoint On(const CDovoAppointment* app) const { return app->GetRectDraw().CenterPoint(); }
  // RDW_UPDATENOW paints before returning, so the appointments' draw rectangles can be read
  // straight afterwards.
  void Paint() { window.planner.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }
  COleDateTime Start() const { return window.Day()->selection[0]; }
  // The end is inclusive, to the second: selecting the hour from 12:00 gives 12:59:59, not 13:00.
  COleDateTime End() const { return window.Day()->selection[1]; }

  // Declared before the mouse, which is constructed from this window's planner and therefore needs
  // it to exist.
  PlannerWindow window;
  PlannerMouse mouse;
};

TEST(PlannerViewInputTest, ShiftExtendsFromTheAnchorOnFreeTimeAndStartsAfreshOnAnAppointment) {
  ViewInput input;
  CDovoAppointment* app = input.window.Add(May(6, 15), May(6, 16));
  input.Paint();
  input.mouse.Click(input.Cell(May(6, 9)));
  EXPECT_EQ(input.Start(), May(6, 9));
  // The anchor at 9:00 stays and the clicked hour is taken whole, so the range runs from 9:00 to
  // 12:59:59.
  input.mouse.Click(input.Cell(May(6, 12)), MK_SHIFT);
  EXPECT_EQ(input.Start(), May(6, 9));
  EXPECT_EQ(input.End(), May(6, 12, 59, 59));

  input.mouse.Click(input.On(app), MK_SHIFT);
  EXPECT_EQ(input.Start(), May(6, 15)) << "reset to the clicked hour";
  EXPECT_EQ(input.End(), May(6, 15, 59, 59));
  EXPECT_TRUE(app->IsSelected());
}

TEST(PlannerViewInputTest, AClickOnFreeTimeDropsTheAppointmentSelection) {
  ViewInput input;
  CDovoAppointment* app = input.window.Add(May(6, 15), May(6, 16));
  input.Paint();
  input.mouse.Click(input.On(app));
  ASSERT_TRUE(app->IsSelected());
  // The appointment selection survives a click on free time while Control is down; the same click
  // without it, two lines on, clears it.
  input.mouse.Click(input.Cell(May(6, 10)), MK_CONTROL);
  EXPECT_TRUE(app->IsSelected()) << "Control keeps it";
  input.mouse.Click(input.Cell(May(6, 11)));
  EXPECT_FALSE(app->IsSelected());
  EXPECT_EQ(input.Start(), May(6, 11));
}

TEST(PlannerViewInputTest, ARightClickSelectsOneAppointmentAloneAndItsDay) {
  ViewInput input;
  input.window.planner.SetDateInterval(May(6), May(7, 23, 59, 59));
  CDovoAppointment* first = input.window.Add(May(6, 9), May(6, 10));
  CDovoAppointment* second = input.window.Add(May(6, 11), May(6, 12));
  CDovoAppointment* third = input.window.Add(May(7, 14), May(7, 15));
  input.Paint();
  // Both calls add to the selection, so two appointments are selected before the right click and
  // the test can show that it drops them.
  input.window.planner.SelectAppointment(first, TRUE, FALSE);
  input.window.planner.SelectAppointment(second, TRUE, FALSE);
  // The press alone is enough, with no release sent. It also moves the current date and the time
  // selection to the pressed appointment, on the second day.
  input.mouse.Send(WM_RBUTTONDOWN, input.On(third), MK_RBUTTON);
  EXPECT_FALSE(first->IsSelected());
  EXPECT_FALSE(second->IsSelected());
  EXPECT_TRUE(third->IsSelected());
  EXPECT_EQ(input.window.planner.GetSelectedAppointmentsCount(), 1);
  EXPECT_EQ(input.window.Day()->GetCurrentDate(), May(7));
  EXPECT_EQ(input.Start(), May(7, 14));

  // On a selected one the selection stays as it is.
  input.window.planner.SelectAppointment(first, TRUE, FALSE);
  // The third appointment is still selected from before, so with the first one added the count is
  // 2 and must remain so.
  input.mouse.Send(WM_RBUTTONDOWN, input.On(first), MK_RBUTTON);
  EXPECT_EQ(input.window.planner.GetSelectedAppointmentsCount(), 2);
}

// A two-day appointment across four shown days, lying in the all-day area
// with its right edge under the mouse.
struct EdgeResize : ViewInput {
  EdgeResize() {
    window.planner.SetDateInterval(May(6), May(9, 23, 59, 59));
    // The 30 seconds in the finish are deliberate: a resize must drop them, while a cancelled or
    // vetoed one must bring them back exactly.
    app = window.Add(May(6, 10), May(7, 15, 0, 30));
    Paint();
    const CRect rect = app->GetFirstRectDraw();
    // The edge is searched for with the planner's own hit test, from the right inwards, so the
    // tests do not depend on how many pixels wide it is. When nothing is found, edge keeps its
    // zero value, which the tests check for.
    for (int x = rect.right; x > rect.left; --x) {
      const CPoint point(x, rect.CenterPoint().y);
      if (window.planner.HitTest(point) == HitAppointmentRight) {
        edge = point;
        break;
      }
    }
    // Forgets what the owner recorded during setup, so the message counts in the tests cover the
    // resize alone.
    window.owner.clear();
  }
  // Presses and moves without releasing, which leaves the resize in progress; each test then ends
  // it in its own way.
  void Drag(CPoint to) {
    mouse.Send(WM_LBUTTONDOWN, edge, MK_LBUTTON);
    mouse.Send(WM_MOUSEMOVE, to, MK_LBUTTON);
  }
  // Keeps the height of the edge and changes just the column. Index 2 is 8 May, as the range
  // starts on 6 May.
  CPoint ThirdDay() const { return CPoint(window.Day()->dayRects[2].CenterPoint().x, edge.y); }

  CDovoAppointment* app = nullptr;
  CPoint edge;
};

TEST(PlannerViewInputTest, TheRightEdgeDraggedToADayEndsAtTheNextMidnight) {
  const struct {
    int day;
    COleDateTime finish;
    COleDateTime selectionEnd;
  } cases[] = {{2, May(9), May(8, 23, 59, 59)}, {3, May(10), May(9, 23, 59, 59)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    EdgeResize resize;
    ASSERT_NE(resize.edge, CPoint(0, 0)) << "no right edge found";
    const CPoint target(resize.window.Day()->dayRects[c.day].CenterPoint().x, resize.edge.y);
    resize.Drag(target);
    // Checked before the release as well: the appointment follows the drag live, and the release
    // confirms times that are already set.
    EXPECT_EQ(resize.app->GetFinish(), c.finish) << "seconds dropped, the whole day taken";
    resize.mouse.Send(WM_LBUTTONUP, target);
    EXPECT_EQ(resize.app->GetStart(), May(6, 10));
    EXPECT_EQ(resize.app->GetFinish(), c.finish);
    EXPECT_EQ(resize.window.owner.entriesNamed(L"DOVO_PLANNER_UPDATE_APPOINTMENT").size(), 1u);
    // The selection covers the appointment, to a second before its finish.
    EXPECT_EQ(resize.Start(), May(6, 10));
    EXPECT_EQ(resize.End(), c.selectionEnd);
    // A capture left behind would send later mouse input to the planner wherever the cursor is.
    EXPECT_EQ(::GetCapture(), nullptr);
  }
}

TEST(PlannerViewInputTest, AVetoedResizeGivesBackTheOldTimes) {
  EdgeResize resize;
  ASSERT_NE(resize.edge, CPoint(0, 0));
  // Answering -1 to the message before the update is the owner's veto. It is asked once, on
  // release, and the times from before the drag come back, seconds included.
  resize.window.owner.answer(DOVO_WM_PLANNER_BEFORE_UPDATE_APPOINTMENT, -1);
  resize.Drag(resize.ThirdDay());
  resize.mouse.Send(WM_LBUTTONUP, resize.ThirdDay());
  EXPECT_EQ(resize.window.owner.entriesNamed(L"DOVO_PLANNER_BEFORE_UPDATE_APPOINTMENT").size(), 1u);
  EXPECT_EQ(resize.app->GetFinish(), May(7, 15, 0, 30));
  EXPECT_EQ(resize.app->GetStart(), May(6, 10));
}

TEST(PlannerViewInputTest, EscapeDuringAResizeRestoresAndARightClickOnlyEndsIt) {
  {
    // The block destroys the first planner window and its owner before the second fixture is
    // built, so the two halves share no state.
    EdgeResize resize;
    ASSERT_NE(resize.edge, CPoint(0, 0));
    resize.Drag(resize.ThirdDay());
    // Escape restores the old finish and sends no update message, because in the end nothing
    // changed.
    resize.window.planner.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(resize.app->GetFinish(), May(7, 15, 0, 30));
    EXPECT_FALSE(resize.window.planner.captured);
    EXPECT_EQ(resize.window.owner.entriesNamed(L"DOVO_PLANNER_UPDATE_APPOINTMENT").size(), 0u);
  }
  EdgeResize resize;
  resize.Drag(resize.ThirdDay());
  // The left button is still down, as it would be in a real drag. This ends the resize where it
  // stands: the finish stays at 9 May and the owner is told once.
  resize.mouse.Send(WM_RBUTTONDOWN, resize.ThirdDay(), MK_RBUTTON | MK_LBUTTON);
  EXPECT_FALSE(resize.window.planner.captured);
  EXPECT_EQ(resize.app->GetFinish(), May(9)) << "kept: the cancel does not restore";
  EXPECT_EQ(resize.window.owner.entriesNamed(L"DOVO_PLANNER_UPDATE_APPOINTMENT").size(), 1u);
}

TEST(PlannerViewInputTest, AnArrowKeyDuringAResizeEndsItWhereItIs) {
  EdgeResize resize;
  ASSERT_NE(resize.edge, CPoint(0, 0));
  resize.Drag(resize.ThirdDay());
  // The key is used up by ending the resize. Had it also moved the selection, the start would no
  // longer be the appointment's 10:00.
  resize.window.planner.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_FALSE(resize.window.planner.captured);
  EXPECT_EQ(resize.app->GetFinish(), May(9));
  EXPECT_EQ(resize.window.owner.entriesNamed(L"DOVO_PLANNER_UPDATE_APPOINTMENT").size(), 1u);
  EXPECT_EQ(resize.Start(), May(6, 10)) << "the selection is the resized appointment's, not moved by the key";
  EXPECT_EQ(resize.End(), May(8, 23, 59, 59));
}

TEST(PlannerViewInputTest, AClickOnASelectedAppointmentsTextOpensTheEditWhenTheTimerFires) {
  ViewInput input;
  CDovoAppointment* app = input.window.Add(May(6, 9), May(6, 10));
  app->SetDescription(L"Budget");
  input.Paint();
  // The trigger rectangle is the part of the appointment where a click starts the wait for
  // editing, so its centre is used instead of that of the whole appointment.
  const CPoint text = app->GetTriggerRect().CenterPoint();
  input.mouse.Click(text);
  ASSERT_TRUE(app->IsSelected());
  ASSERT_NE(input.window.Day()->editTimer, 0u) << "the first click selected it already";

  // A double click within the wait stops it.
  input.mouse.Send(WM_LBUTTONDBLCLK, text, MK_LBUTTON);
  EXPECT_EQ(input.window.Day()->editTimer, 0u);
  // The timer message is sent by hand, so the test does not wait for real time. With the wait
  // stopped by the double click it must do nothing.
  input.window.planner.SendMessage(WM_TIMER, PlannerEditTimerId, 0);
  EXPECT_EQ(input.window.planner.GetDlgItem(2), nullptr);
  EXPECT_EQ(input.window.owner.entriesNamed(L"DOVO_PLANNER_LBUTTONDBLCLK").size(), 1u);

  // The release that follows the double click is what lets the same timer message open the edit, a
  // child window with id 2, this time.
  input.mouse.Send(WM_LBUTTONUP, text);
  input.window.planner.SendMessage(WM_TIMER, PlannerEditTimerId, 0);
  ASSERT_NE(input.window.planner.GetDlgItem(2), nullptr);
  EXPECT_TRUE(app->IsEditing());
  EXPECT_EQ(input.window.Day()->editTimer, 0u);
}

TEST(PlannerViewInputTest, TheCursorShowsWhatAPressWouldMove) {
  ViewInput input;
  CDovoAppointment* app = input.window.Add(May(6, 9), May(6, 11));
  input.Paint();
  const CRect rect = app->GetRectDraw();
  CPoint bottom;
  // Searches upwards from the bottom for the resizing edge, and the loop below from the left for
  // the move handle. Hit testing finds them whatever their thickness in pixels.
  for (int y = rect.bottom; y > rect.top; --y) {
    if (input.window.planner.HitTest(CPoint(rect.CenterPoint().x, y)) == HitAppointmentBottom) {
      bottom = CPoint(rect.CenterPoint().x, y);
      break;
    }
  }
  ASSERT_NE(bottom, CPoint(0, 0)) << "no bottom edge found";
  CPoint handle;
  for (int x = rect.left; x < rect.right; ++x) {
    if (input.window.planner.HitTest(CPoint(x, rect.CenterPoint().y)) == HitAppointmentMove) {
      handle = CPoint(x, rect.CenterPoint().y);
      break;
    }
  }
  ASSERT_NE(handle, CPoint(0, 0)) << "no move handle found";
  // Puts the mouse at the point and clears the cursor before asking, so a cursor left from the
  // previous query cannot pass for an answer.
  auto setCursor = [&input](CPoint point) {
    input.mouse.Put(point);
    ::SetCursor(nullptr);
    input.window.planner.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(input.window.planner.GetSafeHwnd()),
                                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return ::GetCursor();
  };
  // System cursors are shared, so loading the same one again gives the same handle and the handles
  // can be compared directly.
  EXPECT_EQ(setCursor(bottom), ::LoadCursor(nullptr, IDC_SIZENS));
  EXPECT_EQ(setCursor(handle), ::LoadCursor(nullptr, IDC_SIZEALL));
  EXPECT_NE(setCursor(input.Cell(May(6, 14))), ::LoadCursor(nullptr, IDC_SIZENS)) << "free time";
  // The same two points are asked again, so the difference comes from the read-only state and not
  // from where the mouse is.
  input.window.planner.m_bReadOnly = TRUE;
  EXPECT_NE(setCursor(bottom), ::LoadCursor(nullptr, IDC_SIZENS)) << "nothing resizes when read-only";
  EXPECT_NE(setCursor(handle), ::LoadCursor(nullptr, IDC_SIZEALL)) << "nor moves";
}

}  // namespace
