#pragma once
#include <afxwin.h>
#include <shellapi.h>

// What an application bar asks of the desktop: the shell's bar requests, the
// monitors, the cursor and the Ctrl key. The system's answers by default; a
// test gives its own shell and screens.
class CDovoAppBarShell {
 public:
  virtual ~CDovoAppBarShell() = default;

  virtual UINT_PTR AppBarMessage(DWORD message, APPBARDATA& data) { return ::SHAppBarMessage(message, &data); }
  // The whole monitor nearest the point or the window; FALSE when none answers.
  virtual BOOL MonitorRectFromPoint(POINT point, CRect& rect) {
    return MonitorRect(::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), rect);
  }
  virtual BOOL MonitorRectFromWindow(HWND window, CRect& rect) {
    return MonitorRect(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), rect);
  }
  virtual BOOL MonitorRectFromRect(const RECT& area, CRect& rect) {
    return MonitorRect(::MonitorFromRect(&area, MONITOR_DEFAULTTONEAREST), rect);
  }
  virtual BOOL WorkAreaFromWindow(HWND window, CRect& rect);
  virtual CPoint CursorPos() {
    CPoint point;
    ::GetCursorPos(&point);
    return point;
  }
  virtual BOOL IsControlDown() { return (::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0; }

  // The one the bars use unless they are given another.
  static CDovoAppBarShell& System();

 private:
  static BOOL MonitorRect(HMONITOR monitor, CRect& rect);
};
