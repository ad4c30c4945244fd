/*
 * Keeps the menu's shadow in step with the windows around it, in one of two ways. Either the menu
 * paints the shadow in a strip of its own window, m_nShadowDepth wide, or a separate shadow window
 * casts it and that depth is 0. RemoveShadow serves the first way and the position and show
 * handling the second, so the depth tells which one applies.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoShadowWnd.h"

namespace {

// The top-level window the menu hangs from through its owners; null for a
// menu without owner.
CWnd* TopLevelOwner(const CWnd& menu) {
  HWND top = nullptr;
  // GetParent gives a child's parent but a popup's owner, so the climb passes through both kinds,
  // and the last window found is the top one.
  for (HWND window = ::GetWindow(menu.GetSafeHwnd(), GW_OWNER); window != nullptr; window = ::GetParent(window)) {
    top = window;
  }
  return top != nullptr ? CWnd::FromHandle(top) : nullptr;
}

}  // namespace

// Shrinks the window by the shadow, lets the top-level owner repaint the uncovered strips, then
// restores the size and paints the shadow again. Without a rectangle both strips stand for the
// whole client area; with one, nothing happens unless it touches a strip.
void CDovoPopupMenu::RemoveShadow(const CRect* pRectScreen) {
  CWnd* top = TopLevelOwner(*this);
  if (m_nShadowDepth == 0 || top == nullptr) return;
  const int depth = m_nShadowDepth;
  const BOOL bRTL = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
  CRect client;
  GetClientRect(client);
  CRect areaRight = client;
  CRect areaBottom = client;
  if (pRectScreen != nullptr) {
    CRect rect = *pRectScreen;
    ScreenToClient(rect);
    CRect column = client;
    if (bRTL) {
      column.right = column.left + depth + 1;
    } else {
      column.left = column.right - depth - 1;
    }
    CRect row = client;
    row.top = row.bottom - depth - 1;
    areaRight.IntersectRect(rect, column);
    areaBottom.IntersectRect(rect, row);
    if (areaRight.IsRectEmpty() && areaBottom.IsRectEmpty()) return;
  }

  m_bmpShadowRight.DeleteObject();
  m_bmpShadowBottom.DeleteObject();
  m_nShadowDepth = 0;
  CDovoPopupMenuBar* bar = GetMenuBar();
  // The two size changes below cancel out, so the items bar must not lay itself out for either.
  bar->m_bSuspendRelayoutOnSize = TRUE;

  // Without the shadow strip the windows below repaint what it covered.
  CRect window;
  GetWindowRect(window);
  const UINT flags = SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_NOSENDCHANGING | (bRTL ? 0 : SWP_NOMOVE);
  // A window of 200 by 300 with a depth of 5 becomes 195 by 295. In a mirrored window the left
  // side moves by 5 instead, which keeps the right edge in place.
  SetWindowPos(nullptr, window.left + (bRTL ? depth : 0), window.top, window.Width() - depth, window.Height() - depth,
               flags);
  CRect topRight = areaRight;
  CRect topBottom = areaBottom;
  MapWindowPoints(top, topRight);
  MapWindowPoints(top, topBottom);
  const UINT redraw = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW;
  top->RedrawWindow(topRight, nullptr, redraw);
  if (topBottom != topRight) top->RedrawWindow(topBottom, nullptr, redraw);
  top->UpdateWindow();

  m_nShadowDepth = depth;
  SetWindowPos(nullptr, window.left, window.top, window.Width(), window.Height(), flags);
  InvalidateRect(areaRight);
  InvalidateRect(areaBottom);
  UpdateWindow();
  bar->m_bSuspendRelayoutOnSize = FALSE;
}

void CDovoPopupMenu::UpdateAllShadows(const CRect* pRectScreen) {
  for (CDovoPopupMenu* menu = GetActiveMenu(); menu != nullptr; menu = menu->GetParentPopupMenu()) {
    // Menus whose handle no longer maps to the same object are passed over.
    if (CWnd::FromHandlePermanent(menu->GetSafeHwnd()) == menu) menu->RemoveShadow(pRectScreen);
  }
}

void CDovoPopupMenu::ClipShadowToFrame(BOOL /*bNoResize*/) {
  if (CWnd* top = TopLevelOwner(*this)) top->UpdateWindow();
}

BOOL CDovoPopupMenu::CreateShadowWindow() {
  // A separate shadow needs layered windows. Other than for a menu of a ribbon element,
  // UseShadowWindow must agree too.
  if (m_nShadowDepth <= 0 || dovoGlobalData.m_pfnSetLayeredWindowAttributes == nullptr) return FALSE;
  if (m_pParentRibbonElement == nullptr && !UseShadowWindow()) return FALSE;
  m_pShadowWnd = std::make_unique<CDovoShadowWnd>(this, m_nShadowDepth);
  // The shadow window casts the shadow: the menu draws none.
  m_nShadowDepth = 0;
  if (m_pShadowWnd->Create()) return TRUE;
  m_pShadowWnd.reset();
  return FALSE;
}

void CDovoPopupMenu::DestroyShadowWindow() {
  // The object can outlive its window, so pointer and handle are both tested here and in the
  // methods below.
  if (m_pShadowWnd == nullptr || m_pShadowWnd->GetSafeHwnd() == nullptr) return;
  m_pShadowWnd->ShowWindow(SW_HIDE);
  m_pShadowWnd->DestroyWindow();
}

void CDovoPopupMenu::SetShadowTransparency(BYTE transparency) {
  if (m_pShadowWnd != nullptr && m_pShadowWnd->GetSafeHwnd() != nullptr) m_pShadowWnd->SetTransparency(transparency);
}

void CDovoPopupMenu::OnWindowPosChanged(WINDOWPOS* lpwndpos) {
  CDovoWnd::OnWindowPosChanged(lpwndpos);
  // During a resize the menu changes with every mouse move, and the shadow window is not made to
  // follow.
  if (m_bResizing || m_pShadowWnd == nullptr || m_pShadowWnd->GetSafeHwnd() == nullptr) return;
  if ((lpwndpos->flags & SWP_HIDEWINDOW) != 0) m_pShadowWnd->ShowWindow(SW_HIDE);
  // Moved or resized alone, the menu still needs its shadow beside it and as large.
  const BOOL bMovedOrSized = (lpwndpos->flags & (SWP_NOSIZE | SWP_NOMOVE)) != (SWP_NOSIZE | SWP_NOMOVE);
  if (bMovedOrSized || (lpwndpos->flags & SWP_SHOWWINDOW) != 0) m_pShadowWnd->UpdatePosition();
}

void CDovoPopupMenu::OnShowWindow(BOOL bShow, UINT nStatus) {
  CDovoWnd::OnShowWindow(bShow, nStatus);
  // DrawMenu sets the flag again when the menu is next painted in full.
  if (!bShow) m_bShadowReady = FALSE;
}
