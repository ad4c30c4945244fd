/*
 * Carries the frame's position and show state from one session to the next through the current
 * workspace. SaveFramePlacement reads the live window and stores its normal rectangle in screen
 * coordinates. ApplyStoredPlacement loads that rectangle and rewrites the creation parameters, so
 * it has to run before the window is made. Both reduce the show command to maximized or normal, so
 * a frame closed while minimized is stored as normal.
 */
#include "ui/frames/CDovoFrameImpl.h"
#include "ui/frames/CDovoWorkspace.h"

namespace {

// Whether the application's own show command stands over the stored one: a
// start from a minimized or maximized shortcut.
BOOL KeepsStartShowCommand(int showCmd) {
  return showCmd == SW_SHOWMINIMIZED || showCmd == SW_MAXIMIZE || showCmd == SW_MINIMIZE ||
         showCmd == SW_SHOWMINNOACTIVE;
}

// The work area of the monitor nearest to the point.
CRect WorkAreaNearest(CPoint point) {
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof(monitor);
  if (::GetMonitorInfo(::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &monitor)) return monitor.rcWork;
  CRect workArea;
  ::SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
  return workArea;
}

CPoint PrimaryWorkAreaOrigin() {
  CRect workArea;
  ::SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
  return workArea.TopLeft();
}

}  // namespace

void CDovoFrameImpl::ApplyStoredPlacement(CREATESTRUCT& cs) {
  CDovoWorkspace* workspace = CDovoWorkspace::GetCurrent();
  CWinApp* app = AfxGetApp();
  if (workspace == nullptr || cs.hInstance == nullptr || app == nullptr || CDovoWorkspace::IsStartedToServe()) return;
  CRect normal(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy);
  int flags = 0;
  int showCmd = SW_SHOWNORMAL;
  if (!workspace->LoadWindowPlacement(normal, flags, showCmd)) return;
  if (showCmd != SW_SHOWMAXIMIZED) showCmd = SW_SHOWNORMAL;
  if (!KeepsStartShowCommand(app->m_nCmdShow)) app->m_nCmdShow = showCmd;

  const CRect desktop = WorkAreaNearest(normal.TopLeft());
  if (showCmd == SW_SHOWMAXIMIZED) {
    cs.x = desktop.left;
    cs.y = desktop.top;
    cs.cx = desktop.Width();
    cs.cy = desktop.Height();
    return;
  }
  CRect visible;
  // A rectangle wholly outside the work area leaves cs as it came in. Otherwise only the corner
  // moves and the full size stays: with a work area of 0,0 to 1920,1040, a stored -100,50 to
  // 700,650 opens at 0,50, still 800 by 600.
  if (!visible.IntersectRect(desktop, normal)) return;
  cs.x = visible.left;
  cs.y = visible.top;
  cs.cx = normal.Width();
  cs.cy = normal.Height();
}

BOOL CDovoFrameImpl::SaveFramePlacement() {
  CDovoWorkspace* workspace = CDovoWorkspace::GetCurrent();
  if (workspace == nullptr || m_pFrame == nullptr || m_pFrame->GetSafeHwnd() == nullptr) return FALSE;
  WINDOWPLACEMENT placement = {};
  placement.length = sizeof(placement);
  if (!m_pFrame->GetWindowPlacement(&placement)) return FALSE;
  const int showCmd = placement.showCmd == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
  // The placement's rectangle is in work-area coordinates.
  CRect normal(placement.rcNormalPosition);
  // With a taskbar 40 pixels high along the top, a placement top of 60 is stored as 100.
  normal.OffsetRect(PrimaryWorkAreaOrigin());
  return workspace->StoreWindowPlacement(normal, static_cast<int>(placement.flags), showCmd);
}
