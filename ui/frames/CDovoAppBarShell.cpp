/*
 * Answers work area and monitor questions from Win32 and holds the one shell object that bars
 * share by default.
 */
#include "ui/frames/CDovoAppBarShell.h"

BOOL CDovoAppBarShell::WorkAreaFromWindow(HWND window, CRect& rect) {
  MONITORINFO info = {};
  info.cbSize = sizeof(info);
  HMONITOR monitor = ::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
  // Without a monitor, the primary screen's work area stands in.
  if (monitor == nullptr || !::GetMonitorInfoW(monitor, &info)) {
    return ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rect, 0);
  }
  rect = info.rcWork;
  return TRUE;
}

BOOL CDovoAppBarShell::MonitorRect(HMONITOR monitor, CRect& rect) {
  MONITORINFO info = {};
  info.cbSize = sizeof(info);
  // On FALSE, rect is left as it was.
  if (monitor == nullptr || !::GetMonitorInfoW(monitor, &info)) return FALSE;
  rect = info.rcMonitor;
  return TRUE;
}

CDovoAppBarShell& CDovoAppBarShell::System() {
  static CDovoAppBarShell shell;
  return shell;
}
