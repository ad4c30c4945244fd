/*
 * Routes mouse, keyboard and timer input to the current view and acts on what the view reports
 * back. A left press that the view accepts starts a capture, moves may turn it into drag and drop,
 * and the release ends it and may report a marked span of time. WindowProc runs ahead of the
 * handlers and cancels a capture on Escape or on other mouse input. Handlers that can move the
 * current date compare it before and after, and call OnDateChanged when it differs.
 */
#include <utility>

#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/CDovoPlannerViewDay.h"
#include "ui/planner/PlannerCursor.h"
#include "ui/planner/model/CDovoAppointment.h"

namespace {

// Scope guard: redrawing comes back on at whichever return leaves the scope, and pending painting
// is then done at once.
class RedrawOff {
 public:
  explicit RedrawOff(CWnd& wnd) : wnd_(wnd) { wnd_.SetRedraw(FALSE); }
  ~RedrawOff() {
    wnd_.SetRedraw(TRUE);
    wnd_.UpdateWindow();
  }
  RedrawOff(const RedrawOff&) = delete;
  RedrawOff& operator=(const RedrawOff&) = delete;

 private:
  CWnd& wnd_;
};

}  // namespace

// Does nothing during a running capture, so the saved start point and previousCapture are not
// overwritten. The start point is the cursor position turned into client coordinates.
void CDovoPlannerManagerCtrl::StartCapture() {
  if (captured || currentView == nullptr) return;
  captureStartPoint = PlannerCursorPos();
  ScreenToClient(&captureStartPoint);
  capturePoint = captureStartPoint;
  currentView->StartCapture();
  // SetCapture returns the window that held the mouse before, which StopCapture gives it back to.
  previousCapture = SetCapture();
  captured = TRUE;
}

// Can be called repeatedly: without a running capture it returns at once.
void CDovoPlannerManagerCtrl::StopCapture() {
  if (!captured) return;
  // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED straight back into this window.
  // WindowProc and a nested StopCapture then see the capture as already over.
  captured = FALSE;
  ::ReleaseCapture();
  if (previousCapture != nullptr) {
    previousCapture->SetCapture();
    previousCapture = nullptr;
  }
  if (currentView != nullptr) currentView->StopCapture();
  captureStartPoint = capturePoint = CPoint(0, 0);
}

LRESULT CDovoPlannerManagerCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (captured) {
    // Left button down, left button up and moves belong to the drag itself. Other messages in the
    // mouse range, such as a right press, end it.
    const bool otherMouse = message >= WM_MOUSEFIRST && message <= WM_MOUSELAST && message != WM_MOUSEMOVE &&
                            message != WM_LBUTTONDOWN && message != WM_LBUTTONUP;
    const bool escape = message == WM_KEYDOWN && (wParam == VK_ESCAPE || wParam == VK_CANCEL);
    // The restore has to come before OnCancelMode, because StopCapture ends the view's capture
    // too. The message itself still goes on to the base class.
    if (escape && currentView != nullptr) currentView->RestoreCapturedAppointment();
    if (otherMouse || escape) OnCancelMode();
  }
  return CDovoWnd::WindowProc(message, wParam, lParam);
}

void CDovoPlannerManagerCtrl::OnCancelMode() {
  StopCapture();
  CDovoWnd::OnCancelMode();
}

// TRUE means the click is used up. FALSE, as in the day-like types when the parent declines, lets
// OnLButtonDown go on with it as an ordinary press.
BOOL CDovoPlannerManagerCtrl::OnCaptionClick(int hit, CPoint point) {
  if (notifyParent) {
    UINT message = DOVO_WM_PLANNER_ICONUPDOWN_CLICK;
    WPARAM wParam = static_cast<WPARAM>(hit);
    if (hit == HitDayCaption) {
      message = DOVO_WM_PLANNER_DAYCAPTION_CLICK;
      wParam = 0;
    } else if (hit == HitWeekCaption) {
      message = DOVO_WM_PLANNER_WEEKCAPTION_CLICK;
      wParam = 0;
    }
    // The receiver may take the click for itself.
    if (NotifyParent(message, wParam, 0) != 0) return TRUE;
  }
  if (type != PlannerTypeWeek && type != PlannerTypeMonth) return FALSE;
  RedrawOff redrawOff(*this);
  if (hit == HitWeekCaption && type == PlannerTypeMonth) {
    const int week = currentView->GetWeekFromPoint(point);
    if (week != -1) {
      // Rows count from 0, so row 2 starts 14 days after the view's first day and the interval
      // runs to day 20.
      const COleDateTime start = currentView->GetDateStart() + COleDateTimeSpan(7 * week, 0, 0, 0);
      SetDateInterval(start, start + COleDateTimeSpan(6, 0, 0, 0), TRUE);
    }
  } else {
    const COleDateTime day = currentView->GetDateFromPoint(point);
    const bool same = day == currentView->GetCurrentDate();
    // For an unchanged day no SetDate follows, so SetType has to do the redraw itself. Otherwise
    // SetDate is asked for it.
    SetType(PlannerTypeDay, same);
    if (!same) SetDate(day, TRUE);
  }
  return TRUE;
}

void CDovoPlannerManagerCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
  SetFocus();
  if (currentView == nullptr) return;
  const int hit = currentView->HitTest(point);
  if (hit >= HitDayCaption && hit <= HitDownArrow && OnCaptionClick(hit, point)) return;
  const COleDateTime before = currentView->GetCurrentDate();
  if (currentView->OnLButtonDown(nFlags, point)) {
    StartCapture();
  } else {
    CDovoWnd::OnLButtonDown(nFlags, point);
  }
  // Caption clicks that were handled have returned earlier, since SetType and SetDate send their
  // own notifications.
  if (currentView != nullptr && currentView->GetCurrentDate() != before) OnDateChanged();
}

void CDovoPlannerManagerCtrl::OnMouseMove(UINT nFlags, CPoint point) {
  if (captured) {
    capturePoint = point;
    // Drag and drop needs both a running capture and the left button still down. The view is
    // offered the move afterwards in either case.
    if ((nFlags & MK_LBUTTON) != 0 && CanStartDragDrop()) StartDragDrop();
  }
  if (currentView == nullptr || !currentView->OnMouseMove(nFlags, point)) CDovoWnd::OnMouseMove(nFlags, point);
}

void CDovoPlannerManagerCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
  if (currentView == nullptr) return;
  const bool wasCaptured = captured != FALSE;
  // Copied before StopCapture, which hands control to the view's own StopCapture.
  COleDateTime start = currentView->captureDateStart;
  COleDateTime finish = currentView->captureDateCurrent;
  StopCapture();
  if (!currentView->OnLButtonUp(nFlags, point)) CDovoWnd::OnLButtonUp(nFlags, point);
  // A plain click leaves both dates equal, and with appointments selected the drag was not over
  // free time. Neither is reported as an interval.
  if (!wasCaptured || start == finish || GetSelectedAppointmentsCount() != 0) return;
  // The mouse marked a span of free time.
  if (finish < start) std::swap(start, finish);
  // The captured finish is the start of the last slot, so that slot's length is added: dragging
  // from 9:00 to 10:00 with a minimum of 30 minutes reports 9:00 to 10:30.
  if (IsDayLikeType(type)) finish += currentView->GetMinimumDuration();
  OnSelectTimeInterval(start, finish);
}

void CDovoPlannerManagerCtrl::OnLButtonDblClk(UINT nFlags, CPoint point) {
  if (currentView == nullptr || !currentView->OnLButtonDblClk(nFlags, point)) CDovoWnd::OnLButtonDblClk(nFlags, point);
  if (notifyParent) NotifyParent(DOVO_WM_PLANNER_LBUTTONDBLCLK, nFlags, MAKELPARAM(point.x, point.y));
}

void CDovoPlannerManagerCtrl::OnRButtonDown(UINT nFlags, CPoint point) {
  SetFocus();
  if (currentView == nullptr || !currentView->OnRButtonDown(nFlags, point)) CDovoWnd::OnRButtonDown(nFlags, point);
}

BOOL CDovoPlannerManagerCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  if (currentView != nullptr && currentView->OnSetCursor(pWnd, nHitTest, message)) return TRUE;
  return CDovoWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CDovoPlannerManagerCtrl::OnTimer(UINT_PTR nIDEvent) {
  if (currentView != nullptr && currentView->OnTimer(nIDEvent)) return;
  CDovoWnd::OnTimer(nIDEvent);
}

void CDovoPlannerManagerCtrl::OnTimeChange() {
  // The current-time marker follows a change of the system clock at once.
  if (currentView != nullptr && IsDayLikeType(type)) currentView->OnTimer(CDovoPlannerViewDay::TimeLineTimerId);
  CDovoWnd::OnTimeChange();
}

void CDovoPlannerManagerCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (currentView == nullptr) return;
  const COleDateTime before = currentView->GetCurrentDate();
  if (!currentView->OnKeyDown(nChar, nRepCnt, nFlags)) {
    // Tab moves the selection only when the view left the key unhandled. The size test also
    // protects SelectNextAppointment, which reads element 0 without checking.
    if (nChar == VK_TAB && visibleAppointments.GetSize() > 0) SelectNextAppointment();
    CDovoWnd::OnKeyDown(nChar, nRepCnt, nFlags);
  }
  if (currentView != nullptr && currentView->GetCurrentDate() != before) OnDateChanged();
  if (notifyParent) NotifyParent(DOVO_WM_PLANNER_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
}

// Steps through visibleAppointments in list order. With A, B and C visible, repeated calls select
// A, B, C, then nothing, then A again. A multiple selection first shrinks to its last member.
void CDovoPlannerManagerCtrl::SelectNextAppointment() {
  CDovoAppointment* candidate = nullptr;
  const int selected = GetSelectedAppointmentsCount();
  if (selected > 1) {
    candidate = selectedAppointments.GetTail();
    ClearAppointmentSelection(FALSE);
  } else if (selected == 1) {
    CDovoAppointment* current = selectedAppointments.GetHead();
    for (INT_PTR i = 0; i < visibleAppointments.GetSize(); ++i) {
      if (visibleAppointments[i] == current)
        candidate = i + 1 < visibleAppointments.GetSize() ? visibleAppointments[i + 1] : nullptr;
    }
    if (candidate != current) ClearAppointmentSelection(candidate == nullptr);
  } else {
    candidate = visibleAppointments[0];
  }
  if (candidate == nullptr) return;
  SelectAppointment(candidate, TRUE, TRUE);
  EnsureVisible(candidate, TRUE);
}

// The pointer is looked up by address before the view gets it, so an appointment that is not in
// the visible list yields FALSE.
BOOL CDovoPlannerManagerCtrl::EnsureVisible(CDovoAppointment* pApp, BOOL bPartialOK) {
  if (pApp == nullptr || currentView == nullptr) return FALSE;
  for (INT_PTR i = 0; i < visibleAppointments.GetSize(); ++i) {
    if (visibleAppointments[i] == pApp) return currentView->EnsureVisible(pApp, bPartialOK);
  }
  return FALSE;
}
