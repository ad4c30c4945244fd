/*
 * Moves and selects by whole days and weeks for views that show days as cells. The functions keep
 * no state of their own: they change the dates, selection and scroll position of the view they are
 * given. Keys that leave the range go through the view's OnVScroll first and set the selection
 * afterwards, because scrolling shifts currentDate and the selection too. Selections keep their
 * direction, with selection[0] as the anchor.
 */
#include "ui/planner/PlannerWeekGrid.h"

#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/CDovoPlannerView.h"
#include "ui/planner/model/PlannerDates.h"

namespace {

const COleDateTimeSpan kOneDay(1, 0, 0, 0);
const COleDateTimeSpan kLastSecondOfDay(0, 23, 59, 59);

COleDateTime Midnight(const COleDateTime& date) {
  return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0);
}

// GetKeyState sets the high bit of its SHORT while the key is down, which makes the value
// negative.
bool ShiftDown() { return ::GetKeyState(VK_SHIFT) < 0; }

}  // namespace

namespace PlannerWeekGrid {

void SelectWholeDays(CDovoPlannerView& view, const COleDateTime& start, const COleDateTime& end, BOOL bRedraw) {
  COleDateTime first = start;
  COleDateTime second = end;
  // Two times on the same day select that day forwards, even when start is the later one. A
  // backward selection from Wednesday to Monday becomes Wednesday 23:59:59 to Monday 0:00, so both
  // days are covered and the anchor stays first. Each end is cut to midnight before anything is
  // added, so ends that an earlier call moved can be passed in again.
  if (start < end || IsSameDay(start, end)) {
    first = Midnight(start);
    second = Midnight(end) + kLastSecondOfDay;
  } else {
    second = Midnight(end);
    first = Midnight(start) + kLastSecondOfDay;
  }
  // The qualified call skips the virtual override; an override that calls this function would
  // otherwise recurse.
  view.CDovoPlannerView::SetSelection(first, second, bRedraw);
}

void SetScrollRange(CDovoPlannerView& view, int page, int maximum) {
  if (view.scrollPage != page && view.scrollMax != maximum) {
    view.scrollPage = page;
    view.scrollMax = maximum;
    view.scrollPos = maximum / 2;
  }
}

BOOL ScrollWeeks(CDovoPlannerView& view, UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  const int old = view.scrollPos;
  const int centre = view.scrollMax / 2;
  int wanted = old;
  switch (nSBCode) {
    case SB_LINEUP:
      wanted = old - 1;
      break;
    case SB_LINEDOWN:
      wanted = old + 1;
      break;
    case SB_PAGEUP:
      wanted = old - view.scrollPage;
      break;
    case SB_PAGEDOWN:
      wanted = old + view.scrollPage;
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      wanted = static_cast<int>(nPos);
      break;
    case SB_TOP:
      wanted = 0;
      break;
    case SB_BOTTOM:
      wanted = view.scrollMax;
      break;
    case SB_ENDSCROLL:
      // A drag that ended where its last step left the handle.
      if (old != centre) {
        // The tracking steps have already moved the dates, so only the handle goes back.
        view.scrollPos = centre;
        view.CDovoPlannerView::OnVScroll(nSBCode, nPos, pScrollBar);
      }
      return FALSE;
    default:
      return FALSE;
  }
  if (wanted == old) return FALSE;
  // The shift is relative to the last handle position. Tracking from 50 to 53 moves 21 days; the
  // next step to 54 moves only 7, because scrollPos was left at 53.
  const COleDateTimeSpan shift(7 * (wanted - old), 0, 0, 0);
  view.currentDate += shift;
  view.dateStart += shift;
  view.dateEnd += shift;
  // Both ends move by the same whole days, so the direction and the times of day survive. The
  // appointments are queried only after the range has moved.
  view.SetSelection(view.selection[0] + shift, view.selection[1] + shift, TRUE);
  view.QueryAppointments();
  view.scrollPos = nSBCode == SB_THUMBTRACK ? wanted : centre;
  return view.CDovoPlannerView::OnVScroll(nSBCode, nPos, pScrollBar);
}

void AddCornerMark(CDovoPlannerView& view, int flags, const CRect& day) {
  // Only the low byte of flags asks for a mark, and without a control there is no icon size to
  // place it by.
  if ((flags & 0xFF) == 0 || view.ctrl == nullptr) return;
  const CSize size = view.ctrl->GetUpDownIconSize();
  CRect mark(day.right - size.cx, day.bottom - size.cy, day.right, day.bottom);
  view.downArrowRects.Add(mark);
}

BOOL CanResize(const CDovoPlannerView& view, int hitCode) {
  if (view.IsReadOnly()) return FALSE;
  return hitCode == HitAppointmentLeft || hitCode == HitAppointmentRight;
}

BOOL CancelCapture(CDovoPlannerView& view) {
  // FALSE lets the caller go on with the key; TRUE means a capture was active, even if there was
  // no window to send the cancel to.
  if (!view.IsCaptureActive()) return FALSE;
  if (view.HasWindow()) view.ctrl->SendMessage(WM_CANCELMODE);
  return TRUE;
}

int OnPageKey(CDovoPlannerView& view, UINT nChar, const COleDateTime& weekStart) {
  switch (nChar) {
    case VK_PRIOR:
    case VK_NEXT:
      view.OnVScroll(nChar == VK_PRIOR ? SB_PAGEUP : SB_PAGEDOWN, 0, nullptr);
      // Scrolling has already moved currentDate by the page, so the selection collapses onto the
      // new day.
      view.SetSelection(view.currentDate, view.currentDate, TRUE);
      return TRUE;
    case VK_HOME:
    case VK_END: {
      const COleDateTime day = nChar == VK_END ? weekStart + COleDateTimeSpan(6, 0, 0, 0) : weekStart;
      if (!ShiftDown()) {
        view.currentDate = day;
        view.SetSelection(day, day, TRUE);
      } else if (nChar == VK_HOME) {
        // Copied because currentDate is overwritten before the old day is used as the selection's
        // other end.
        const COleDateTime old = view.currentDate;
        view.currentDate = day;
        view.SetSelection(day, old, TRUE);
      } else {
        view.currentDate = view.selection[1];
        view.SetSelection(view.selection[1], day, TRUE);
      }
      return TRUE;
    }
    default:
      return -1;
  }
}

void MoveSelectionEnd(CDovoPlannerView& view, const COleDateTime& target) {
  bool scrolled = false;
  if (target < view.dateStart) {
    view.OnVScroll(SB_LINEUP, 0, nullptr);
    // The upper bound is exclusive: with seven days from Monday the 3rd, Monday the 10th at 0:00
    // is the first target that scrolls.
    scrolled = true;
  } else if (target >= view.dateStart + COleDateTimeSpan(view.GetDayCount(), 0, 0, 0)) {
    view.OnVScroll(SB_LINEDOWN, 0, nullptr);
    scrolled = true;
  }
  // A move that scrolled starts a new one-day selection, even with Shift held.
  if (!ShiftDown() || scrolled) {
    view.currentDate = target;
    view.SetSelection(target, target, TRUE);
    return;
  }
  view.SetSelection(view.selection[0], target, TRUE);
  if (target <= view.currentDate) view.currentDate = target;
}

}  // namespace PlannerWeekGrid
