/*
 * Routes window messages to the tab strip's handlers, ties drop-target registration to the
 * window's lifetime, and changes settings of the strip. The layout setters store their value
 * before calling RecalcLayout, so that the new layout is worked out from the new state. Painting
 * is kept behind a check for a window handle.
 */
#include "ui/frames/CDovoBaseTabWnd.h"

IMPLEMENT_DYNAMIC(CDovoBaseTabWnd, CDovoWnd)

BEGIN_MESSAGE_MAP(CDovoBaseTabWnd, CDovoWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_MBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_CANCELMODE()
ON_WM_SYSCOLORCHANGE()
ON_WM_WINDOWPOSCHANGED()
ON_MESSAGE(WM_SETFONT, OnSetFont)
ON_MESSAGE(WM_GETFONT, OnGetFont)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnNeedTipText)
END_MESSAGE_MAP()

int CDovoBaseTabWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  // -1 makes the creation of the window fail, so the steps below run only once the base part
  // exists.
  if (CDovoWnd::OnCreate(lpCreateStruct) == -1) return -1;
  // A wrapper pane can only float and dock inside a frame.
  if (GetParentFrame() == nullptr) m_bEnableWrapping = FALSE;
  // The message filter exists only after OLE was initialized in this thread; without it the strip
  // simply takes no drops.
  if (AfxOleGetMessageFilter() != nullptr) m_DropTarget.Register(this);
  return 0;
}

void CDovoBaseTabWnd::OnDestroy() {
  // No drag may reach a window whose tabs are going.
  m_DropTarget.Revoke();
  CDovoWnd::OnDestroy();
}

void CDovoBaseTabWnd::RedrawAtOnce() {
  // RDW_UPDATENOW paints before the call returns instead of waiting for the next WM_PAINT.
  if (GetSafeHwnd() != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

BOOL CDovoBaseTabWnd::SetTabIconOnly(int iTab, BOOL bIconOnly, BOOL bAlwaysShowToolTip) {
  if (!IsTabIndex(iTab)) return FALSE;
  m_arTabs[iTab]->m_bIconOnly = bIconOnly;
  m_arTabs[iTab]->m_bAlwaysShowToolTip = bAlwaysShowToolTip;
  RecalcLayout();
  return TRUE;
}

void CDovoBaseTabWnd::SetTabBorderSize(int nTabBorderSize, BOOL bRepaint) {
  // Resolved before the comparison, so -1 on a strip that already has the default size changes
  // nothing.
  if (nTabBorderSize == -1) nTabBorderSize = kDefaultBorderSize;
  if (nTabBorderSize == m_nTabBorderSize) return;
  m_nTabBorderSize = nTabBorderSize;
  RecalcLayout();
  if (bRepaint && GetSafeHwnd() != nullptr) {
    Invalidate();
    UpdateWindow();
  }
}

void CDovoBaseTabWnd::SetLocation(int location) {
  m_location = location;
  RecalcLayout();
  // The parent's layout depends on which edge the strip takes.
  if (GetSafeHwnd() == nullptr) return;
  if (CWnd* parent = GetParent()) {
    parent->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
  }
}

void CDovoBaseTabWnd::HideSingleTab(BOOL bHide) {
  m_bHideSingleTab = bHide;
  if (GetSafeHwnd() != nullptr) RecalcLayout();
}

void CDovoBaseTabWnd::SetDrawFlag(BOOL bNoPrefix, BOOL bRedraw) {
  m_bDrawFlag = bNoPrefix;
  if (bRedraw) RedrawAtOnce();
}
