#pragma once
#include <afxole.h>
#include <afxwin.h>

class CDovoCalendar;
class CDovoPlannerManagerCtrl;

// The drop target of the planner and of a calendar linked to it: only data
// offering the planner's appointments is considered, and it goes to the
// planner owner when there is one, else to the calendar owner.
class CDovoPlannerDropTarget : public COleDropTarget {
 public:
  void SetOwner(CDovoPlannerManagerCtrl* pPlanner) { m_pPlanner = pPlanner; }
  void SetOwner(CDovoCalendar* pCalendar) { m_pCalendar = pCalendar; }

  DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
  DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
  void OnDragLeave(CWnd* pWnd) override;
  BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;
  // Only a planner scrolls while something is dragged over it.
  DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) override;

 private:
  // The calendar that takes the data; none while a planner owns the target,
  // whose own drag handling is the planner's.
  CDovoCalendar* CalendarFor(COleDataObject* pDataObject) const;

  CDovoPlannerManagerCtrl* m_pPlanner = nullptr;
  CDovoCalendar* m_pCalendar = nullptr;
};
