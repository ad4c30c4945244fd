#pragma once
#include <afxwin.h>

#include <map>

#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

namespace ribbontest {

// The panel popups' cursor and timers for the scope: tests move the cursor
// by hand, and the timers started are recorded by ID and fired by sending
// WM_TIMER. Declared first in a fixture, it outlives the fixture's windows.
class PopupSeams {
 public:
  explicit PopupSeams(CPoint cursor = CPoint(0, 0)) {
    s_cursor = cursor;
    s_timers.clear();
    CDovoRibbonPanelMenuBar::m_pfnGetCursorPos = CursorPos;
    CDovoRibbonPanelMenuBar::m_pfnSetTimer = SetTimer;
    CDovoRibbonPanelMenuBar::m_pfnKillTimer = KillTimer;
  }
  ~PopupSeams() {
    CDovoRibbonPanelMenuBar::m_pfnGetCursorPos = ::GetCursorPos;
    CDovoRibbonPanelMenuBar::m_pfnSetTimer = ::SetTimer;
    CDovoRibbonPanelMenuBar::m_pfnKillTimer = ::KillTimer;
  }
  PopupSeams(const PopupSeams&) = delete;
  PopupSeams& operator=(const PopupSeams&) = delete;

  static inline CPoint s_cursor;
  // The period of each running timer, by ID.
  static inline std::map<UINT_PTR, UINT> s_timers;

 private:
  static BOOL WINAPI CursorPos(LPPOINT point) {
    *point = s_cursor;
    return TRUE;
  }
  static UINT_PTR WINAPI SetTimer(HWND, UINT_PTR id, UINT period, TIMERPROC) {
    s_timers[id] = period;
    return id;
  }
  static BOOL WINAPI KillTimer(HWND, UINT_PTR id) { return s_timers.erase(id) != 0; }
};

}  // namespace ribbontest
