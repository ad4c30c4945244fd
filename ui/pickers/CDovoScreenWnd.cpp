/*
 * Covers the desktop with a popup and passes the mouse moves and left presses it gets to the owner
 * dialog, which can so follow the pointer beyond its own window.
 */
#include "ui/pickers/CDovoScreenWnd.h"

#include "ui/foundation/CDovoGlobalData.h"

BEGIN_MESSAGE_MAP(CDovoScreenWnd, CWnd)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL CDovoScreenWnd::Create(CWnd* pOwnerDialog, HCURSOR cursor) {
  m_pOwnerDialog = pOwnerDialog;
  CWnd* desktop = CWnd::GetDesktopWindow();
  if (desktop == nullptr) return FALSE;
  CRect rect;
  desktop->GetWindowRect(rect);
  const CString windowClass =
      AfxRegisterWndClass(CS_SAVEBITS, cursor, static_cast<HBRUSH>(::GetSysColorBrush(COLOR_BTNFACE)), nullptr);
  return CreateEx(WS_EX_TOOLWINDOW, windowClass, _T(""), WS_POPUP | WS_VISIBLE, rect, nullptr, 0);
}

void CDovoScreenWnd::Forward(UINT message, UINT flags, CPoint point) {
  if (m_pOwnerDialog == nullptr || m_pOwnerDialog->GetSafeHwnd() == nullptr) return;
  // With this window at (0, 0) and the dialog's client area at (300, 200), the point (310, 250) is
  // sent as (10, 50).
  MapWindowPoints(m_pOwnerDialog, &point, 1);
  m_pOwnerDialog->SendMessage(message, flags, MAKELPARAM(point.x, point.y));
}

void CDovoScreenWnd::OnMouseMove(UINT nFlags, CPoint point) { Forward(WM_MOUSEMOVE, nFlags, point); }

void CDovoScreenWnd::OnLButtonDown(UINT nFlags, CPoint point) { Forward(WM_LBUTTONDOWN, nFlags, point); }

// Reporting the erase as done keeps the class's background brush from covering the screen.
BOOL CDovoScreenWnd::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }
