#include "ui/menus/CDovoPopupMenu.h"

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// The active menu and its window: the pointer is trusted only while that
// window is still the menu's.
CDovoPopupMenu* g_pActiveMenu = nullptr;
HWND g_hActiveMenuWnd = nullptr;

}  // namespace

BEGIN_MESSAGE_MAP(CDovoPopupMenu, CDovoWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_KEYDOWN()
ON_WM_NCHITTEST()
ON_WM_NCLBUTTONDOWN()
ON_WM_MOUSEACTIVATE()
ON_WM_ERASEBKGND()
ON_WM_ACTIVATEAPP()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_SETCURSOR()
ON_WM_GETMINMAXINFO()
ON_WM_SIZE()
END_MESSAGE_MAP()

CDovoPopupMenu::CDovoPopupMenu() {
  if (m_bMenuShadows && !CDovoToolBar::IsCustomizeMode() && dovoGlobalData.m_bitsPerPixel > 8) {
    m_nShadowDepth = CDovoVisualManager::GetInstance()->m_nMenuShadowDepth;
  }
}

CDovoPopupMenu::~CDovoPopupMenu() {
  if (m_hMenu != nullptr) ::DestroyMenu(m_hMenu);
}

void CDovoPopupMenu::RecalcLayout(BOOL /*bNotify*/) {
  if (GetSafeHwnd() == nullptr) return;
  const CSize size = GetMenuBar()->CalcSize(TRUE);
  GetMenuBar()->SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(nullptr, 0, 0, size.cx + m_nShadowDepth, size.cy + m_nShadowDepth,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDovoPopupMenu::RemoveShadow(const CRect* pRectScreen) {
  if (m_nShadowDepth == 0) return;
  if (pRectScreen != nullptr && GetSafeHwnd() != nullptr) {
    CRect rectWindow;
    GetWindowRect(rectWindow);
    const CRect rightShadow(rectWindow.right - m_nShadowDepth, rectWindow.top, rectWindow.right, rectWindow.bottom);
    const CRect bottomShadow(rectWindow.left, rectWindow.bottom - m_nShadowDepth, rectWindow.right, rectWindow.bottom);
    CRect overlap;
    if (!overlap.IntersectRect(rightShadow, pRectScreen) && !overlap.IntersectRect(bottomShadow, pRectScreen)) return;
  }
  // The shadow is one strip along two sides: it goes as a whole.
  m_nShadowDepth = 0;
  RecalcLayout(FALSE);
}

void CDovoPopupMenu::UpdateAllShadows(const CRect* pRectScreen) {
  for (CDovoPopupMenu* menu = GetActiveMenu(); menu != nullptr; menu = menu->GetParentPopupMenu()) {
    menu->RemoveShadow(pRectScreen);
  }
}

void CDovoPopupMenu::EnableVerticalResizing(int nMinHeight) { m_nMinResizeHeight = nMinHeight > 0 ? nMinHeight : 0; }

void CDovoPopupMenu::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
  CDovoWnd::OnGetMinMaxInfo(lpMMI);
  if (!IsVerticalResizingEnabled() || GetSafeHwnd() == nullptr) return;
  CRect rectWindow;
  GetWindowRect(rectWindow);
  // Only the height changes.
  lpMMI->ptMinTrackSize.x = lpMMI->ptMaxTrackSize.x = rectWindow.Width();
  lpMMI->ptMinTrackSize.y = m_nMinResizeHeight + m_nShadowDepth;
}

void CDovoPopupMenu::OnSize(UINT nType, int cx, int cy) {
  CDovoWnd::OnSize(nType, cx, cy);
  if (!IsVerticalResizingEnabled() || GetMenuBar()->GetSafeHwnd() == nullptr) return;
  GetMenuBar()->SetWindowPos(nullptr, 0, 0, cx - m_nShadowDepth, cy - m_nShadowDepth, SWP_NOZORDER | SWP_NOACTIVATE);
}

CWnd* CDovoPopupMenu::GetParentArea(CRect& rectParentBtn) {
  if (m_pParentBtn == nullptr || m_pParentBtn->m_pWndParent == nullptr) return nullptr;
  if (m_pParentBtn->m_pWndParent->GetSafeHwnd() == nullptr) return nullptr;
  rectParentBtn = m_pParentBtn->m_rect;
  return m_pParentBtn->m_pWndParent;
}

CDovoPopupMenu* CDovoPopupMenu::GetActiveMenu() {
  if (g_pActiveMenu == nullptr || !::IsWindow(g_hActiveMenuWnd)) return nullptr;
  return CWnd::FromHandlePermanent(g_hActiveMenuWnd) == g_pActiveMenu ? g_pActiveMenu : nullptr;
}

void CDovoPopupMenu::SetActiveMenu(CDovoPopupMenu* pMenu) {
  g_pActiveMenu = pMenu;
  g_hActiveMenuWnd = pMenu != nullptr ? pMenu->GetSafeHwnd() : nullptr;
}

CDovoPopupMenu::HitArea CDovoPopupMenu::HitTest(CPoint screenPoint) const {
  CRect rectClient;
  GetClientRect(rectClient);
  ClientToScreen(rectClient);
  if (!rectClient.PtInRect(screenPoint)) return kHitOutside;

  if (m_nSideBandSize > 0) {
    CRect rectBand = rectClient;
    switch (m_nSideBandSide) {
      case kBandLeft:
        rectBand.right = rectBand.left + m_nSideBandSize;
        break;
      case kBandRight:
        rectBand.left = rectBand.right - m_nSideBandSize;
        break;
      case kBandTop:
        rectBand.bottom = rectBand.top + m_nSideBandSize;
        break;
      case kBandBottom:
        rectBand.top = rectBand.bottom - m_nSideBandSize;
        break;
    }
    if (rectBand.PtInRect(screenPoint)) return kHitSideBand;
  }
  if (screenPoint.x > rectClient.right - m_nShadowDepth) return kHitRightShadow;
  if (screenPoint.y > rectClient.bottom - m_nShadowDepth) return kHitBottomShadow;
  if (!m_rectTearOff.IsRectEmpty()) {
    CRect rectTearOff = m_rectTearOff;
    ClientToScreen(rectTearOff);
    if (rectTearOff.PtInRect(screenPoint)) return kHitTearOffCaption;
  }
  return kHitItems;
}
