#include "ui/planner/CDovoPlannerDropTarget.h"

#include "ui/pickers/CDovoCalendar.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"

CDovoCalendar* CDovoPlannerDropTarget::CalendarFor(COleDataObject* pDataObject) const {
  if (!CDovoPlannerManagerCtrl::IsAppointmentDataAvailable(pDataObject) || m_pPlanner != nullptr) return nullptr;
  return m_pCalendar;
}

DROPEFFECT CDovoPlannerDropTarget::OnDragEnter(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
  CDovoCalendar* calendar = CalendarFor(pDataObject);
  return calendar != nullptr ? calendar->OnDragEnter(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT CDovoPlannerDropTarget::OnDragOver(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
  CDovoCalendar* calendar = CalendarFor(pDataObject);
  return calendar != nullptr ? calendar->OnDragOver(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

void CDovoPlannerDropTarget::OnDragLeave(CWnd*) {
  if (m_pPlanner == nullptr && m_pCalendar != nullptr) m_pCalendar->OnDragLeave();
}

BOOL CDovoPlannerDropTarget::OnDrop(CWnd*, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) {
  CDovoCalendar* calendar = CalendarFor(pDataObject);
  return calendar != nullptr && calendar->OnDrop(pDataObject, dropEffect, point) ? dropEffect : DROPEFFECT_NONE;
}

DROPEFFECT CDovoPlannerDropTarget::OnDragScroll(CWnd*, DWORD, CPoint) { return DROPEFFECT_NONE; }
