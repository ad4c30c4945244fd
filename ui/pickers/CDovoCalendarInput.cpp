/*
 * Turns mouse, wheel, timer, key and focus messages into scrolling, selecting and closing. A press
 * on a day sets m_dragAnchor and m_dragCurrent, moves change only m_dragCurrent, and the release
 * commits the range and reports a click to the bar or the owning picker. The anchor is kNoDay
 * while no day is being dragged. Closing goes through a posted message, so the popup is not
 * destroyed under a handler that is still running.
 */
#include "ui/controls/CDovoDateTimeCtrl.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/pickers/CDovoCalendar.h"
#include "ui/pickers/CDovoCalendarBar.h"
#include "ui/pickers/CDovoMonthPickerWnd.h"
#include "ui/pickers/CalendarClock.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"

namespace {

const int kWheelNotch = 120;
const UINT kSlowRepeat = 300;
const UINT kFastRepeat = 100;
const int kSlowSteps = 10;
const int kPrevious = 0;
const int kNext = 1;
const UINT kWeekCursor = 17066;

}  // namespace

// Does nothing for a calendar without an owning picker. The date waits in m_closingDate until the
// posted message arrives; Escape and a lost focus pass a zero date, as no day was picked.
void CDovoCalendar::ClosePopup(const COleDateTime& date) {
  if (m_pOwnerDateTime == nullptr) return;
  m_closingDate = date;
  PostMessage(kClosePopupMessage);
}

LRESULT CDovoCalendar::OnClosePopup(WPARAM, LPARAM) {
  // Outside every input handler: the picker destroys this popup.
  if (m_pOwnerDateTime != nullptr) m_pOwnerDateTime->CloseCalendarPopup(m_closingDate);
  return 0;
}

void CDovoCalendar::StepArrow(int direction) {
  if (direction == kNext) {
    ScrollNextMonth();
  } else {
    ScrollPrevMonth();
  }
}

// Arrows, caption titles, week numbers and days are tried in this order, and the first hit takes
// the press. The capture is set before them, so that the release arrives here even if the mouse
// has left the window by then.
void CDovoCalendar::OnLButtonDown(UINT nFlags, CPoint point) {
  CWnd::OnLButtonDown(nFlags, point);
  m_bSelectionChanged = FALSE;
  SetFocus();
  SetCapture();
  for (int direction : {kPrevious, kNext}) {
    const CRect arrow = direction == kNext ? m_layout.GetNextButtonRect() : m_layout.GetPreviousButtonRect();
    if (!arrow.PtInRect(point)) continue;
    StepArrow(direction);
    m_bSlowTimerMode = TRUE;
    m_nTimerTicks = 0;
    m_nRepeatDirection = direction;
    // The timer steps only while the mouse is over this rectangle, kept as it was at the press.
    m_rectRepeat = arrow;
    SetTimer(kRepeatTimer, kSlowRepeat, nullptr);
    return;
  }
  CRect title;
  const int captionMonth = HitTestCaption(point.x, point.y, title);
  if (captionMonth >= 0) {
    OpenMonthPicker(captionMonth, title);
    return;
  }
  m_bWeekDrag = FALSE;
  if (m_bShowWeekNumbers && IsMultiSelect()) {
    const COleDateTime week = HitTestWeek(point.x, point.y, TRUE);
    if (static_cast<DATE>(week) != 0.0) {
      m_bWeekDrag = TRUE;
      m_dragAnchor = m_dragCurrent = DayOf(week);
      if ((nFlags & MK_CONTROL) == 0) ClearSelection(FALSE, TRUE);
      // Called by hand, so that the pressed week shows as dragged before the mouse moves; a press
      // carries MK_LBUTTON, which the handler demands.
      OnMouseMove(nFlags, point);
      return;
    }
  }
  int adjacent = 0;
  const COleDateTime date = HitTestDate(point.x, point.y, adjacent);
  if (static_cast<DATE>(date) == 0.0) return;
  m_dragAnchor = m_dragCurrent = DayOf(date);
  // A single selection and a grey day are selected at the press. For a grey day the months first
  // scroll to the day's own month, and the anchor is dropped because the cells have moved under
  // the mouse: the release then commits nothing and reports no click.
  if (!IsMultiSelect() || adjacent != 0) {
    if (adjacent != 0) {
      adjacent < 0 ? ScrollPrevMonth() : ScrollNextMonth();
      m_dragAnchor = m_dragCurrent = kNoDay;
    }
    SelectDate(date, FALSE, TRUE, TRUE);
    return;
  }
  if ((nFlags & MK_CONTROL) == 0) {
    m_bSelectionChanged = TRUE;
    ClearSelection(FALSE, TRUE);
  }
  OnMouseMove(nFlags, point);
}

void CDovoCalendar::OpenMonthPicker(int index, const CRect& title) {
  // While this window holds the capture, mouse messages would go on coming here instead of
  // reaching the picker.
  if (GetCapture() == this) ReleaseCapture();
  CPoint centre = title.CenterPoint();
  ClientToScreen(&centre);
  auto* picker = new CDovoMonthPickerWnd(this, index);
  // Once its window exists the picker deletes itself as it goes.
  picker->Create(centre.x, centre.y);
}

void CDovoCalendar::OnMouseMove(UINT nFlags, CPoint point) {
  CWnd::OnMouseMove(nFlags, point);
  if ((nFlags & MK_LBUTTON) == 0 || m_dragAnchor == kNoDay || !IsMultiSelect()) return;
  const COleDateTime date =
      m_bWeekDrag ? HitTestWeek(point.x, point.y, FALSE) : HitTestCurrentMonthDate(point.x, point.y);
  // Off the days, or over a grey one, the range stays as it last was.
  if (static_cast<DATE>(date) == 0.0) return;
  m_dragCurrent = DayOf(date);
  RedrawDaysArea();
}

// Ends a drag by writing its range into the selection. With Ctrl each day is toggled: if the 3rd
// and 4th are selected, dragging from the 3rd to the 5th leaves only the 5th of the three. Without
// Ctrl the whole range is selected.
void CDovoCalendar::CommitDrag(UINT nFlags) {
  if (!IsMultiSelect()) {
    SelectDate(DateOf(m_dragAnchor), TRUE, FALSE, FALSE);
    return;
  }
  long first = 0;
  long last = 0;
  GetDragRange(first, last);
  // Straight into the set: a snapped week's days of the months around
  // must not move the shown months.
  for (long day = first; day <= last; ++day) {
    if ((nFlags & MK_CONTROL) != 0 && m_selection.IsSelected(day)) {
      m_selection.Unselect(day);
    } else {
      m_selection.Select(day, true);
    }
  }
  m_bSelectionChanged = TRUE;
}

void CDovoCalendar::OnLButtonUp(UINT nFlags, CPoint point) {
  CWnd::OnLButtonUp(nFlags, point);
  if (GetCapture() == this) ReleaseCapture();
  KillTimer(kRepeatTimer);
  if (m_dragAnchor != kNoDay) CommitDrag(nFlags);
  // Only a release on the day of the press counts as a click. A drag from the 3rd to the 5th gives
  // kNoDay and ends below, after the selection change was reported. It must be worked out before
  // the next line clears both days.
  const long clicked = m_dragCurrent == m_dragAnchor ? m_dragAnchor : kNoDay;
  m_dragAnchor = m_dragCurrent = kNoDay;
  m_bWeekDrag = FALSE;
  if (m_bSelectionChanged) {
    m_bSelectionChanged = FALSE;
    if (IsMultiSelect()) OnSelectionChanged();
    RedrawDaysArea();
  }
  if (clicked == kNoDay) return;
  if (CDovoCalendarBar* bar = GetBar()) {
    bar->OnDateSelected(DateOf(clicked));
    return;
  }
  ClosePopup(DateOf(clicked));
}

void CDovoCalendar::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent != kRepeatTimer) return;
  CPoint cursor;
  ::GetCursorPos(&cursor);
  ScreenToClient(&cursor);
  if (!m_rectRepeat.PtInRect(cursor)) return;
  StepArrow(m_nRepeatDirection);
  // The count is compared before it goes up, so with kSlowSteps at 10 the eleventh step, where it
  // reads 10, changes to the fast rate. Ticks with the mouse off the arrow have returned above and
  // do not count.
  if (m_bSlowTimerMode && m_nTimerTicks++ >= kSlowSteps) {
    m_bSlowTimerMode = FALSE;
    KillTimer(kRepeatTimer);
    SetTimer(kRepeatTimer, kFastRepeat, nullptr);
  }
}

void CDovoCalendar::OnCancelMode() {
  if (GetCapture() == this) ReleaseCapture();
  KillTimer(kRepeatTimer);
  CWnd::OnCancelMode();
}

BOOL CDovoCalendar::OnMouseWheel(UINT, short zDelta, CPoint) {
  // Part notches are dropped, not saved up: 60 gives 0 and leaves the message unhandled, while
  // -240 gives -2 and scrolls two months forward.
  const int notches = zDelta / kWheelNotch;
  if (notches == 0) return FALSE;
  // Turned toward the user, the wheel goes on in time.
  for (int step = 0; step < (notches < 0 ? -notches : notches); ++step) {
    notches < 0 ? ScrollNextMonth() : ScrollPrevMonth();
  }
  return TRUE;
}

BOOL CDovoCalendar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  if (m_bShowWeekNumbers && IsMultiSelect()) {
    // The message carries no position, so the cursor is asked for and brought into client
    // coordinates.
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    if (static_cast<DATE>(HitTestWeek(cursor.x, cursor.y, TRUE)) != 0.0) {
      // Loaded once and kept for the life of the process.
      HCURSOR& week = dovoGlobalData.m_cursorCalendar;
      if (week == nullptr) week = ::LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(kWeekCursor));
      ::SetCursor(week);
      return TRUE;
    }
  }
  return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CDovoCalendar::OnKillFocus(CWnd* pNewWnd) {
  CWnd::OnKillFocus(pNewWnd);
  // The Today button and the month picker work for this calendar, so the focus going to the one,
  // or lost while the other is open, must not close the drop-down.
  if (pNewWnd != nullptr && pNewWnd->GetSafeHwnd() == m_wndTodayButton.GetSafeHwnd()) return;
  if (m_hWndMonthPicker != nullptr) return;
  ClosePopup(COleDateTime(0.0));
}

void CDovoCalendar::OnToday() {
  const COleDateTime now = DovoCalendarNow();
  SetFocus();
  const long today = DayOf(now);
  // The months move only if today is not among them already.
  if (!m_months.IsShown(today)) ShowMonthsHolding(today);
  ClosePopup(now);
}

BOOL CDovoCalendar::PreTranslateMessage(MSG* pMsg) {
  // Tested before the planner gets the keys, or a drop-down with a linked planner could not be
  // closed by Escape.
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && m_pOwnerDateTime != nullptr) {
    ClosePopup(COleDateTime(0.0));
    return TRUE;
  }
  // A linked planner answers the keys, as if it had the focus.
  if (pMsg->message == WM_KEYDOWN && m_pLinkedPlanner != nullptr && m_pLinkedPlanner->GetSafeHwnd() != nullptr) {
    m_pLinkedPlanner->SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
    // The key counts as handled, so the calendar does not see it as well.
    return TRUE;
  }
  // A drop-down takes its presses at once, before anything can move the
  // focus away and close it.
  if (pMsg->message == WM_LBUTTONDOWN && m_pOwnerDateTime != nullptr) {
    if (pMsg->hwnd == GetSafeHwnd()) {
      OnLButtonDown(static_cast<UINT>(pMsg->wParam),
                    CPoint(static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam))));
      return TRUE;
    }
    if (m_wndTodayButton.GetSafeHwnd() != nullptr && pMsg->hwnd == m_wndTodayButton.GetSafeHwnd()) {
      m_wndTodayButton.SendMessage(WM_LBUTTONDOWN, pMsg->wParam, pMsg->lParam);
      return TRUE;
    }
  }
  if (pMsg->message == WM_LBUTTONUP && m_wndTodayButton.GetSafeHwnd() != nullptr &&
      pMsg->hwnd == m_wndTodayButton.GetSafeHwnd()) {
    CRect button;
    m_wndTodayButton.GetWindowRect(button);
    CPoint cursor;
    ::GetCursorPos(&cursor);
    // A button let go outside its rectangle sends no click, so OnToday does not run to bring the
    // focus back to the calendar.
    if (!button.PtInRect(cursor)) SetFocus();
  }
  return CWnd::PreTranslateMessage(pMsg);
}
