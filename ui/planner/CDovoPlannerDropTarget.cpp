/*
 * Passes drags of appointment data to the planner, or to the calendar when no planner is set, and
 * answers with the effect they choose. During a drag OnDragScroll gets a scroll code for the
 * pointer's place, waits out a delay and then scrolls the planner at intervals. The code of the
 * previous step is kept between calls, so that entering, changing and leaving the scroll band can
 * be told apart.
 */
#include "ui/planner/CDovoPlannerDropTarget.h"

#include "ui/pickers/CDovoCalendar.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"

namespace {

constexpr WORD kNoScroll = 0xFFFF;

}  // namespace

BOOL CDovoPlannerDropTarget::Register(CDovoPlannerManagerCtrl* pPlanner) {
  planner = pPlanner;
  return pPlanner != nullptr && COleDropTarget::Register(pPlanner);
}

DROPEFFECT CDovoPlannerDropTarget::OnDragEnter(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
  if (!CDovoPlannerManagerCtrl::IsAppointmentDataAvailable(pDataObject)) return DROPEFFECT_NONE;
  if (planner != nullptr) return planner->OnDragEnter(pDataObject, dwKeyState, point);
  return calendar != nullptr ? calendar->OnDragEnter(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT CDovoPlannerDropTarget::OnDragOver(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
  if (!CDovoPlannerManagerCtrl::IsAppointmentDataAvailable(pDataObject)) return DROPEFFECT_NONE;
  if (planner != nullptr) return planner->OnDragOver(pDataObject, dwKeyState, point);
  return calendar != nullptr ? calendar->OnDragOver(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT CDovoPlannerDropTarget::OnDropEx(CWnd*, COleDataObject* pDataObject, DROPEFFECT dropDefault, DROPEFFECT,
                                            CPoint point) {
  if (!CDovoPlannerManagerCtrl::IsAppointmentDataAvailable(pDataObject)) return DROPEFFECT_NONE;
  BOOL dropped = FALSE;
  if (planner != nullptr)
    dropped = planner->OnDrop(pDataObject, dropDefault, point);
  else if (calendar != nullptr)
    dropped = calendar->OnDrop(pDataObject, dropDefault, point);
  return dropped ? dropDefault : DROPEFFECT_NONE;
}

void CDovoPlannerDropTarget::OnDragLeave(CWnd*) {
  if (planner != nullptr)
    planner->OnDragLeave();
  else if (calendar != nullptr)
    calendar->OnDragLeave();
}

// Needs a planner. Only the band between the outer rectangle and the inset one scrolls. In the top
// band away from the corners, across stays 0xFF and down is SB_LINEUP (0), giving 0x00FF; a corner
// sets both bytes.
WORD CDovoPlannerDropTarget::ScrollCodeAt(CPoint point) const {
  CRect rect;
  planner->GetDragScrollRect(rect);
  CRect inner = rect;
  inner.InflateRect(-nScrollInset, -nScrollInset);
  if (!rect.PtInRect(point) || inner.PtInRect(point)) return kNoScroll;
  BYTE across = 0xFF;
  BYTE down = 0xFF;
  if (point.x < inner.left) across = SB_LINEUP;
  if (point.x >= inner.right) across = SB_LINEDOWN;
  if (point.y < inner.top) down = SB_LINEUP;
  if (point.y >= inner.bottom) down = SB_LINEDOWN;
  const WORD code = MAKEWORD(across, down);
  // A direction the planner does not accept counts as no scrolling, so the caller goes on with an
  // ordinary drag.
  return planner->OnScroll(code, 0, FALSE) ? code : kNoScroll;
}

DROPEFFECT CDovoPlannerDropTarget::OnDragScroll(CWnd*, DWORD dwKeyState, CPoint point) {
  if (planner == nullptr) return DROPEFFECT_NONE;
  const DROPEFFECT effect = planner->OnDragScroll(dwKeyState, point);
  // Any other answer from the planner is final and skips the band test and its timing.
  if (effect != DROPEFFECT_SCROLL) return effect;
  const WORD code = ScrollCodeAt(point);
  if (timerCode == kNoScroll && code != kNoScroll && m_lpDataObject != nullptr) {
    // Entering the scroll band: the drag-over of this step is skipped by
    // the caller, so the control hears of the drag here.
    COleDataObject data;
    // FALSE leaves the data object's reference with OLE, so the local wrapper does not release it.
    data.Attach(m_lpDataObject, FALSE);
    OnDragEnter(nullptr, &data, dwKeyState, point);
  }
  if (code == kNoScroll) {
    timerCode = kNoScroll;
    return DROPEFFECT_NONE;
  }
  const DWORD tick = tickClock();
  // A new direction restarts the wait, so no scroll happens in the step that enters the band.
  if (code != timerCode) {
    lastTick = tick;
    scrollDelay = nScrollDelay;
  }
  // The unsigned difference stays right when the tick count wraps to zero. After the first scroll
  // the shorter-lived state is replaced by the repeat interval.
  if (tick - lastTick > scrollDelay) {
    planner->OnScroll(code, 0, TRUE);
    lastTick = tick;
    scrollDelay = nScrollInterval;
  }
  timerCode = code;
  return (dwKeyState & MK_CONTROL) != 0 ? DROPEFFECT_SCROLL | DROPEFFECT_COPY : DROPEFFECT_SCROLL | DROPEFFECT_MOVE;
}
