/*
 * Lets a calendar take appointments dragged from a planner. Linking registers the window as an OLE
 * drop target; each move then picks the effect and frames the day cell under the mouse, and the
 * drop hands that day to the planner. The frame is drawn by inverting pixels, so between calls
 * m_rectDragFeedback must hold exactly the frame on the screen, or be empty.
 */
#include <afxole.h>

#include "ui/pickers/CDovoCalendar.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"

namespace {

const CSize kFeedbackSize(2, 2);

}  // namespace

void CDovoCalendar::LinkPlanner(CDovoPlannerManagerCtrl* pPlanner) {
  m_pLinkedPlanner = pPlanner;
  m_dropTarget.SetOwner(this);
  m_dropTarget.Register(this);
}

DROPEFFECT CDovoCalendar::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
  // A rectangle left from an earlier drag would pass for one on the screen, and erasing it would
  // draw it instead.
  m_rectDragFeedback.SetRectEmpty();
  return OnDragOver(pDataObject, dwKeyState, point);
}

DROPEFFECT CDovoCalendar::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
  DROPEFFECT effect = DROPEFFECT_NONE;
  const CRect old = m_rectDragFeedback;
  m_rectDragFeedback.SetRectEmpty();
  if (m_pLinkedPlanner != nullptr && CDovoPlannerManagerCtrl::IsAppointmentDataAvailable(pDataObject) &&
      !m_pLinkedPlanner->m_bReadOnly) {
    int adjacent = 0;
    CRect cell;
    const COleDateTime day = HitTestDate(point.x, point.y, adjacent, &cell);
    // Only a day of its own month takes appointments, never a grey one.
    if (static_cast<DATE>(day) != 0.0 && adjacent == 0) {
      effect = (dwKeyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
      m_rectDragFeedback = cell;
    }
  }
  // The old frame is erased by the call that draws the new one; with an empty new rectangle it is
  // only erased.
  if (GetSafeHwnd() != nullptr && (!old.IsRectEmpty() || !m_rectDragFeedback.IsRectEmpty())) {
    CClientDC dc(this);
    dc.DrawDragRect(m_rectDragFeedback, kFeedbackSize, old.IsRectEmpty() ? nullptr : &old, kFeedbackSize);
  }
  return effect;
}

void CDovoCalendar::OnDragLeave() {
  if (m_rectDragFeedback.IsRectEmpty()) return;
  if (GetSafeHwnd() != nullptr) {
    CClientDC dc(this);
    dc.DrawDragRect(CRect(), kFeedbackSize, &m_rectDragFeedback, kFeedbackSize);
  }
  m_rectDragFeedback.SetRectEmpty();
}

BOOL CDovoCalendar::OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) {
  // The frame goes first, while its rectangle still matches the screen; the day is then tested
  // afresh at the drop point.
  OnDragLeave();
  if ((dropEffect != DROPEFFECT_MOVE && dropEffect != DROPEFFECT_COPY) || m_pLinkedPlanner == nullptr) return FALSE;
  int adjacent = 0;
  const COleDateTime day = HitTestDate(point.x, point.y, adjacent);
  if (static_cast<DATE>(day) == 0.0 || adjacent != 0) return FALSE;
  return m_pLinkedPlanner->OnDropToCalendar(pDataObject, dropEffect, day);
}
