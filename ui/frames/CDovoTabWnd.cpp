/*
 * Ties the tab window's messages to their handlers, fits the active tab's window into the windows
 * area and reports where the strip lies. Both rectangles are stored members, so they are only as
 * fresh as the last layout.
 */
#include "ui/frames/CDovoTabWnd.h"

#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoMainClientAreaWnd.h"

IMPLEMENT_DYNCREATE(CDovoTabWnd, CDovoBaseTabWnd)

BEGIN_MESSAGE_MAP(CDovoTabWnd, CDovoBaseTabWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_HSCROLL()
ON_WM_SYSCOLORCHANGE()
ON_WM_SETTINGCHANGE()
ON_WM_WINDOWPOSCHANGING()
ON_WM_LBUTTONDOWN()
// Activation and input
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_CANCELMODE()
ON_WM_SETCURSOR()
ON_WM_SETFOCUS()
ON_WM_TIMER()
ON_REGISTERED_MESSAGE(DOVO_WM_UPDATETOOLTIPS, OnUpdateToolTips)
END_MESSAGE_MAP()

void CDovoTabWnd::PlaceActiveWindow() {
  CWnd* active = GetActiveWnd();
  if (active == nullptr || active->GetSafeHwnd() == nullptr) return;
  const HWND window = active->GetSafeHwnd();
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW;
  // The area is in this window's client coordinates, which mean nothing to a window with another
  // parent; such a window is shown where it stands.
  if (::GetParent(window) != m_hWnd) flags |= SWP_NOMOVE | SWP_NOSIZE;
  ::SetWindowPos(window, nullptr, m_wndArea.left, m_wndArea.top, m_wndArea.Width(), m_wndArea.Height(), flags);
}

void CDovoTabWnd::GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const {
  rectTabAreaTop.SetRectEmpty();
  rectTabAreaBottom.SetRectEmpty();
  // Callers can tell the strip's side by which rectangle is not empty.
  if (m_location == LOCATION_TOP) {
    rectTabAreaTop = m_tabsArea;
  } else {
    rectTabAreaBottom = m_tabsArea;
  }
}

BOOL CDovoTabWnd::IsMDITabGroup() const {
  CWnd* parent = GetParent();
  // Classes derived from the client area window count as well.
  return parent != nullptr && parent->IsKindOf(RUNTIME_CLASS(CDovoMainClientAreaWnd));
}
