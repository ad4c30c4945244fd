#pragma once
#include <afxole.h>
#include <afxwin.h>

class CDovoCalendar;
class CDovoPlannerManagerCtrl;

// The drop target of a planner and of a calendar linked to one: only data
// offering the planner's appointments is considered, and it goes to the
// planner when there is one, else to the calendar. Only a planner scrolls
// while something is dragged near its edges.
class CDovoPlannerDropTarget : public COleDropTarget {
 public:
  // Registers the planner's window as the place to drop on.
  BOOL Register(CDovoPlannerManagerCtrl* pPlanner);
  using COleDropTarget::Register;
  void SetOwner(CDovoCalendar* pCalendar) { calendar = pCalendar; }

  DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
  DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
  DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault, DROPEFFECT dropList,
                      CPoint point) override;
  void OnDragLeave(CWnd* pWnd) override;
  DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) override;

  // Where the scroll timing reads the time, in milliseconds.
  static inline DWORD(WINAPI* tickClock)() = ::GetTickCount;

  // Not owned.
  CDovoPlannerManagerCtrl* planner = nullptr;
  CDovoCalendar* calendar = nullptr;

 private:
  // The scroll code of the point: low byte across, high byte down, 0xFF
  // for no scrolling that way.
  WORD ScrollCodeAt(CPoint point) const;

  WORD timerCode = 0xFFFF;
  DWORD lastTick = 0;
  DWORD scrollDelay = 0;
};
