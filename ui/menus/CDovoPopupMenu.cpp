#include "ui/menus/CDovoPopupMenu.h"

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoShadowWnd.h"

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
ON_WM_PAINT()
ON_WM_TIMER()
ON_WM_WINDOWPOSCHANGED()
ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

CDovoPopupMenu::CDovoPopupMenu() {
  if (m_bMenuShadows && !CDovoToolBar::IsCustomizeMode() && dovoGlobalData.m_bitsPerPixel > 8) {
    m_nShadowDepth = CDovoVisualManager::GetInstance()->m_nMenuShadowDepth;
  }
  m_nScrollButtonHeight = CDovoGlyphImages::Size().cy + 2 * GetBorderSize();
  if (GetAnimationType() == kAnimationFade && dovoGlobalData.m_bitsPerPixel <= 8) m_AnimationType = kAnimationNone;
  m_bAnimationDone = GetAnimationType() == kAnimationNone;
}

CDovoPopupMenu::~CDovoPopupMenu() {
  // A menu whose window never came still gives the setting back.
  RestoreRecentlyUsed();
  if (m_hMenu != nullptr) ::DestroyMenu(m_hMenu);
}

void CDovoPopupMenu::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
  CDovoWnd::OnGetMinMaxInfo(lpMMI);
  if (!IsVerticalResizingEnabled() || GetSafeHwnd() == nullptr) return;
  CRect rectWindow;
  GetWindowRect(rectWindow);
  // Only the height changes.
  lpMMI->ptMinTrackSize.x = lpMMI->ptMaxTrackSize.x = rectWindow.Width();
  lpMMI->ptMinTrackSize.y = m_sizeMinResize.cy + m_nShadowDepth;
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
