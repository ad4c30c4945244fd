/*
 * Turns clicks and drags over the whole-day areas of a day view into selections of complete days,
 * and scrolls an appointment into sight. Both mouse handlers pass other areas on to
 * CDovoPlannerView. They share selection, whose first entry is the anchor for Shift and for
 * dragging, while the move handler also keeps the last date and area seen. EnsureVisible works
 * apart from them, on the scroll positions.
 */
#include <algorithm>

#include "ui/planner/AppointmentPaintHelpers.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/CDovoPlannerViewDay.h"
#include "ui/planner/model/CDovoAppointment.h"

namespace {

const COleDateTimeSpan kLastSecondOfDay(0, 23, 59, 59);

bool IsZero(const COleDateTime& date) { return static_cast<DATE>(date) == 0.0; }

bool IsWholeDayArea(int code) { return code == HitHeader || code == HitAllDayArea || code == HitResourceCaption; }

// Whole days from the anchor's day to day, in either direction.
void WholeDaysFrom(const COleDateTime& anchor, const COleDateTime& day, COleDateTime& start, COleDateTime& end) {
  // Going back from the 5th to the 3rd gives the 5th at 23:59:59 as start and the 3rd as end, so
  // the anchor's day stays in the range. The start becomes selection[0] and thus the next anchor;
  // since its midnight is taken, the day survives a change of direction.
  if (anchor >= day) {
    start = MidnightOf(anchor) + kLastSecondOfDay;
    end = day;
  } else {
    start = MidnightOf(anchor);
    end = MidnightOf(day) + kLastSecondOfDay;
  }
}

}  // namespace

BOOL CDovoPlannerViewDay::OnLButtonDown(UINT nFlags, CPoint point) {
  const int code = HitTest(point);
  if (!IsWholeDayArea(code)) return CDovoPlannerView::OnLButtonDown(nFlags, point);
  if (!HasWindow()) return FALSE;
  const bool deselected = ctrl->GetSelectedAppointmentsCount() > 0;
  ctrl->ClearAppointmentSelection(FALSE);
  const UINT resource = GetResourceIDFromPoint(point);
  const COleDateTime date = GetDateFromPoint(point);
  const COleDateTime day = MidnightOf(date);
  // The appointment selection is already cleared here, so this early return has to repaint by
  // itself if anything was selected.
  if (IsZero(day) ||
      (day == currentDate && date == selection[0] && date == selection[1] && resource == GetCurrentResourceID())) {
    if (deselected) ctrl->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return TRUE;
  }
  currentDate = day;
  COleDateTime start = day;
  COleDateTime end = day + kLastSecondOfDay;
  if ((nFlags & MK_SHIFT) != 0) WholeDaysFrom(selection[0], date, start, end);
  SetCurrentResourceID(resource, FALSE, TRUE);
  SetSelection(start, end, TRUE);
  return TRUE;
}

BOOL CDovoPlannerViewDay::OnMouseMove(UINT nFlags, CPoint point) {
  const int area = HitTestArea(point);
  if (!IsCaptureActive() || IsOwnDragDrop() || !IsWholeDayArea(area) || captureAppointment != nullptr)
    return CDovoPlannerView::OnMouseMove(nFlags, point);
  const COleDateTime date = GetDateFromPoint(point);
  // The area counts too: between the rows and the header the date may stay the same while the
  // selection must grow to the whole day.
  if (IsZero(date) || (date == captureDateCurrent && area == captureAreaCurrent)) return TRUE;
  captureDateCurrent = date;
  captureAreaCurrent = area;
  COleDateTime start;
  COleDateTime end;
  WholeDaysFrom(selection[0], date, start, end);
  SetSelection(start, end, TRUE);
  return TRUE;
}

BOOL CDovoPlannerViewDay::EnsureVisible(const CDovoAppointment* pApp, BOOL bPartialOK) {
  if (pApp == nullptr || !HasWindow()) return FALSE;
  const bool isLong = pApp->IsAllDay() || pApp->IsMultiDay();
  if (isLong && !ctrl->showHeaderScrollBar) return TRUE;
  CRect rect;
  BOOL visible = FALSE;
  if (pApp->GetDrawMap().GetCount() > 0) {
    const CDovoAppointmentDrawStruct& first = *pApp->GetDrawMap().GetAt(0).drawStruct;
    rect = first.rect;
    visible = first.visible;
  } else {
    rect = pApp->GetRectDraw();
    visible = pApp->IsVisibleDraw();
  }
  if (rect.IsRectEmpty() || dayRects.GetSize() == 0) return FALSE;

  int areaTop = dayRects[0].top;
  int areaBottom = dayRects[0].bottom;
  int step = rowHeight;
  int* position = &scrollPos;
  int maximum = scrollMax;
  int page = scrollPage;
  if (isLong) {
    areaTop = dayRects[0].top - allDayHeight + 1;
    areaBottom = dayRects[0].top;
    step = rowHeight + 2;
    position = &headerScrollPos;
    maximum = headerScrollMax;
    page = headerScrollPage;
    rect.top -= 1;
    rect.bottom += 2;
    bPartialOK = FALSE;
  }
  rect.OffsetRect(0, 1);
  if (visible && (bPartialOK || (areaTop <= rect.top && rect.bottom <= areaBottom))) return TRUE;
  if (step <= 0) return FALSE;
  // With areaTop 100, areaBottom 500, rows of 20 and a page of 20, a rectangle ending at 560 gives
  // 460 / 20 - 20 = 3 rows down. An appointment taller than the area is aligned by its top.
  const int delta = rect.top < areaTop || areaBottom - areaTop < rect.Height() ? (rect.top - areaTop) / step
                                                                               : (rect.bottom - areaTop) / step - page;
  // The last position is maximum - page + 1; the outer max gives 0 when the page is larger than
  // the range.
  const int wanted = std::max(0, std::min(*position + delta, maximum - page + 1));
  if (wanted == *position) return FALSE;
  *position = wanted;
  return CDovoPlannerView::OnVScroll(SB_LINEUP, 0, isLong ? ctrl->GetHeaderScrollBarCtrl(SB_VERT) : nullptr);
}
