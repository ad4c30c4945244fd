/*
 * Handles mouse, timer and cursor for the planner views: selecting time and appointments, opening
 * an edit after a short delay, and resizing an appointment by its edges. A resize runs from
 * StartCapture through OnMouseMove to StopCapture, and the capture fields carry its state between
 * them. StartCapture saves the interval, moves change the appointment in place, and StopCapture
 * has the control accept the result or puts the saved interval back. Hit codes from HitAppointment
 * upwards stand for points on an appointment, and several tests rely on that order.
 */
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/CDovoPlannerView.h"
#include "ui/planner/PlannerCursor.h"
#include "ui/planner/model/AppointmentOrder.h"
#include "ui/planner/model/CDovoAppointment.h"

namespace {

constexpr UINT kEditId = 2;

bool IsZero(const COleDateTime& date) { return static_cast<DATE>(date) == 0.0; }

COleDateTime WithoutSeconds(const COleDateTime& date) {
  return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), date.GetHour(), date.GetMinute(), 0);
}

void Redraw(CWnd* wnd) { wnd->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }

}  // namespace

CPoint CDovoPlannerView::GetCursorPoint() const {
  CPoint point = PlannerCursorPos();
  if (HasWindow()) ctrl->ScreenToClient(&point);
  return point;
}

BOOL CDovoPlannerView::OnLButtonDown(UINT nFlags, CPoint point) {
  if (!HasWindow()) return FALSE;
  const int code = HitTest(point);
  if (code != HitClient && code != HitDayCaption && code != HitTimeBar && code < HitAppointment) return TRUE;
  bool redraw = false;
  // A plain click clears the selection first, so the toggle below selects what it hits; with Ctrl
  // or Shift the others stay and the toggle can also deselect.
  if ((nFlags & (MK_CONTROL | MK_SHIFT)) == 0) {
    redraw = ctrl->GetSelectedAppointmentsCount() > 0;
    ctrl->ClearAppointmentSelection(FALSE);
  }
  if (code >= HitAppointment) {
    CDovoAppointment* app = GetAppointmentFromPoint(point);
    if (app != nullptr) ctrl->SelectAppointment(app, !app->IsSelected(), FALSE);
    redraw = true;
  }
  const COleDateTime date = GetDateFromPoint(point);
  const COleDateTime day = DatePart(date);
  const UINT resource = GetResourceIDFromPoint(point);
  if (IsZero(day) ||
      (day == currentDate && date == selection[0] && date == selection[1] && resource == GetCurrentResourceID())) {
    if (redraw) Redraw(ctrl);
    return TRUE;
  }
  currentDate = day;
  SetCurrentResourceID(resource, FALSE, TRUE);
  // Shift on free time extends from the anchor; on an appointment it starts
  // afresh.
  if ((nFlags & MK_SHIFT) != 0 && code < HitAppointment) {
    SetSelection(selection[0], date, TRUE);
  } else {
    SetSelection(date, date, TRUE);
  }
  return TRUE;
}

BOOL CDovoPlannerView::OnRButtonDown(UINT /*nFlags*/, CPoint point) {
  if (!HasWindow()) return FALSE;
  int code = HitTest(point);
  bool redraw = false;
  // A right click on a selected appointment leaves the selection alone, so that a group survives
  // it; an unselected one becomes the only one selected.
  if (code >= HitAppointment) {
    CDovoAppointment* app = GetAppointmentFromPoint(point);
    if (app != nullptr && !app->IsSelected()) {
      ctrl->ClearAppointmentSelection(FALSE);
      ctrl->SelectAppointment(app, TRUE, FALSE);
      redraw = true;
    }
    code = HitClient;
  }
  if (code == HitClient || code == HitTimeBar) {
    const COleDateTime date = GetDateFromPoint(point);
    const COleDateTime day = DatePart(date);
    UINT resource = GetResourceIDFromPoint(point);
    // From here 0 means that the resource does not change.
    if (resource == ctrl->GetCurrentResourceID()) resource = 0;
    if (!IsZero(day) && (day != currentDate || date != selection[0] || date != selection[1] || resource != 0)) {
      currentDate = day;
      if (resource != 0) SetCurrentResourceID(resource, FALSE, TRUE);
      SetSelection(date, date, FALSE);
      redraw = true;
    }
  }
  if (redraw) Redraw(ctrl);
  return TRUE;
}

BOOL CDovoPlannerView::OnLButtonUp(UINT nFlags, CPoint point) {
  if (!HasWindow() || HitTest(point) < HitAppointment || (nFlags & (MK_CONTROL | MK_SHIFT)) != 0 || IsReadOnly())
    return TRUE;
  CDovoAppointment* app = GetAppointmentFromPoint(point);
  // Only a plain click in the edit area of an appointment that is selected starts the timer; a
  // double click stops it if it has not fired yet.
  if (app != nullptr && app->IsSelected() && app->PointInEditRect(point)) {
    app->UpdateEditRect(point);
    StartEditTimer();
  }
  return TRUE;
}

BOOL CDovoPlannerView::OnLButtonDblClk(UINT /*nFlags*/, CPoint /*point*/) {
  StopEditTimer();
  return FALSE;
}

void CDovoPlannerView::StartEditTimer() {
  if (!HasWindow()) return;
  // With a double-click time of 500 ms the timer runs for 166 ms.
  editTimer = ctrl->SetTimer(PlannerEditTimerId, ::GetDoubleClickTime() / 3, nullptr);
}

void CDovoPlannerView::StopEditTimer() {
  if (editTimer == 0 || !HasWindow()) return;
  ctrl->KillTimer(PlannerEditTimerId);
  editTimer = 0;
}

BOOL CDovoPlannerView::OnTimer(UINT_PTR nIDEvent) {
  if (!HasWindow() || nIDEvent != PlannerEditTimerId || editTimer == 0) return FALSE;
  // Stopped first, so that it fires once per click. The edit then opens only if exactly one
  // appointment is selected by now.
  StopEditTimer();
  CDovoAppointment* app = ctrl->GetSelectedAppointmentsCount() == 1 ? ctrl->GetFirstSelected() : nullptr;
  if (app != nullptr && app->IsSelected()) EditAppointment(app);
  return TRUE;
}

void CDovoPlannerView::EditAppointment(CDovoAppointment* pApp) {
  if (pApp == nullptr || !HasWindow()) return;
  // An edit that would start above the view would open out of sight.
  if (pApp->GetEditRect().top < viewRect.top) return;
  pApp->BeginEdit(ctrl);
}

void CDovoPlannerView::StopEditing() {
  if (!HasWindow() || ctrl->GetDlgItem(kEditId) == nullptr) return;
  const auto& visible = GetVisibleAppointments();
  for (INT_PTR i = 0; i < visible.GetSize(); ++i) {
    if (visible[i] != nullptr && visible[i]->IsEditing()) visible[i]->EndEdit(FALSE);
  }
}

BOOL CDovoPlannerView::OnSetCursor(CWnd* /*pWnd*/, UINT /*nHitTest*/, UINT /*message*/) {
  if (IsReadOnly() || !HasWindow()) return FALSE;
  const int code = HitTest(GetCursorPoint());
  LPCTSTR shape = nullptr;
  if (code == HitAppointmentMove) {
    shape = IDC_SIZEALL;
  } else if ((code == HitAppointmentTop || code == HitAppointmentBottom) && CanResize(code)) {
    shape = IDC_SIZENS;
  } else if ((code == HitAppointmentLeft || code == HitAppointmentRight) && CanResize(code)) {
    shape = IDC_SIZEWE;
  }
  if (shape == nullptr) return FALSE;
  ::SetCursor(::LoadCursor(nullptr, shape));
  return TRUE;
}

BOOL CDovoPlannerView::CanStartDragDrop() const {
  // While an appointment is captured the code stored at the start counts, not what lies under the
  // pointer now. An edge that can resize never starts a drag.
  const int code = captureAppointment != nullptr ? captureHitCode : HitTestAppointment(GetCursorPoint());
  return code >= HitAppointment && !CanResize(code);
}

void CDovoPlannerView::StartCapture() {
  const CPoint point = GetCursorPoint();
  captureDateStart = captureDateCurrent = GetDateFromPoint(point);
  captureAppointment = nullptr;
  captureChanged = FALSE;
  const int code = HitTest(point);
  // captureHitCode is set for a resize only; otherwise it stays at the 0 that StopCapture left,
  // and OnMouseMove then extends the time selection.
  if (CanResize(code)) {
    captureHitCode = code;
    captureAppointment = GetAppointmentFromPoint(point);
    if (captureAppointment != nullptr) {
      captureSavedStart = captureAppointment->GetStart();
      captureSavedFinish = captureAppointment->GetFinish();
      captureOriginalStart = captureAppointment->GetStart();
    }
  }
  captureArea = captureAreaCurrent = HitTestArea(point);
  captureResource = captureResourceCurrent = GetResourceIDFromPoint(point);
}

BOOL CDovoPlannerView::OnMouseMove(UINT /*nFlags*/, CPoint point) {
  if (!IsCaptureActive()) return TRUE;
  const int area = HitTestArea(point);
  if (area == HitNowhere || area == HitHeader) return TRUE;
  const COleDateTime date = GetDateFromPoint(point);
  captureAreaCurrent = area;
  if (IsZero(date) || date == captureDateCurrent) return TRUE;
  captureDateCurrent = date;
  if (!IsOwnDragDrop() && captureHitCode == 0) {
    SetSelection(selection[0], captureDateCurrent, TRUE);
    return TRUE;
  }
  if (captureAppointment == nullptr) return TRUE;

  CDovoAppointment& app = *captureAppointment;
  const bool sideways = captureHitCode == HitAppointmentLeft || captureHitCode == HitAppointmentRight;
  // A left or right edge moves by days, so the time of day is dropped.
  const COleDateTime moved = sideways ? DatePart(captureDateCurrent) : captureDateCurrent;
  COleDateTime start = app.GetStart();
  COleDateTime finish = app.GetFinish();
  if (captureHitCode == HitAppointmentTop || captureHitCode == HitAppointmentLeft) {
    if (moved != start) start = WithoutSeconds(moved);
    // The dragged edge stops at the opposite one, so the interval may shrink to nothing but is not
    // reversed.
    if (finish < start) start = finish;
  } else {
    // The edge lies after the row or day the mouse is on.
    COleDateTime edge = moved;
    // With the pointer on the 5th, a right-hand resize ends at the 6th, 0:00; an all-day
    // appointment keeps the 5th. At the bottom, a minimum of 30 minutes turns 10:00 into 10:30.
    if (captureHitCode == HitAppointmentRight && !app.IsAllDay()) edge += COleDateTimeSpan(1, 0, 0, 0);
    if (captureHitCode == HitAppointmentBottom) edge += GetMinimumDuration();
    if (edge != finish) finish = WithoutSeconds(edge);
    if (finish < start) finish = start;
  }
  if (start == app.GetStart() && finish == app.GetFinish()) return TRUE;
  captureChanged = TRUE;
  const BOOL wasMultiDay = app.IsMultiDay();
  app.SetInterval(start, finish);
  // A new interval can change the appointment's place in the order, so the list is sorted before
  // the layout is made again.
  SortAppointments(ctrl->visibleAppointments, static_cast<int>(ctrl->visibleAppointments.GetSize()));
  // An appointment that is, was or becomes multi-day needs the full layout. That may shift the
  // dates under a still pointer, so the date is read again; the next move would otherwise be
  // compared with a stale one.
  if (wasMultiDay || app.IsMultiDay() != wasMultiDay) {
    ctrl->AdjustLayout(FALSE);
    const COleDateTime again = GetDateFromPoint(point);
    if (!IsZero(again)) captureDateCurrent = again;
  } else {
    AdjustAppointments();
  }
  Redraw(ctrl);
  return TRUE;
}

void CDovoPlannerView::StopCapture() {
  captureDateStart = captureDateCurrent = COleDateTime();
  captureArea = captureAreaCurrent = 0;
  captureResource = captureResourceCurrent = 0;
  if (captureAppointment != nullptr && captureChanged && HasWindow()) {
    CDovoAppointment& app = *captureAppointment;
    if (app.GetStart() != captureSavedStart || app.GetFinish() != captureSavedFinish) {
      const BOOL wasChanged = app.IsChangedOccurrence();
      // The mark is set before the update, so that the control gets the clone as a changed
      // occurrence; a refused update takes back both mark and interval.
      if (app.IsRecurrenceClone()) app.SetChangedOccurrence(TRUE);
      if (!ctrl->UpdateAppointment(&app, captureOriginalStart, FALSE, FALSE)) {
        if (app.IsRecurrenceClone()) app.SetChangedOccurrence(wasChanged);
        RestoreCapturedAppointment();
      }
    }
    // 10:00 to 11:00 selects up to 10:59:59, so the following row stays free. An empty interval is
    // widened first, or its end would lie before its start.
    COleDateTime finish = app.GetFinish();
    if (app.GetStart() == finish) finish += GetMinimumDuration();
    SetSelection(app.GetStart(), finish - COleDateTimeSpan(0, 0, 0, 1), FALSE);
    AdjustAppointments();
    Redraw(ctrl);
    ctrl->UpdateCalendarMarks();
  }
  // Cleared last, since the restore and the selection above still need the captured appointment
  // and its saved times.
  captureSavedStart = captureSavedFinish = COleDateTime();
  captureAppointment = nullptr;
  captureHitCode = 0;
  captureOriginalStart = COleDateTime();
  captureChanged = FALSE;
}

void CDovoPlannerView::RestoreCapturedAppointment() {
  // Relies on captureChanged still being set, so StopCapture must call this before it resets the
  // fields.
  if (captureAppointment == nullptr || !captureChanged) return;
  captureAppointment->SetInterval(captureSavedStart, captureSavedFinish);
}
