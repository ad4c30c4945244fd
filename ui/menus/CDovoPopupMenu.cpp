/*
 * Sets up popup menu objects, links each to the button or ribbon element that opened it, and keeps
 * track of the active menu. The constructor settles shadow depth, scroll button height and
 * animation before there is a window. GetParentArea and GetParentPopupMenu then follow the opener
 * link to place a menu or climb the chain one step. The active menu is shared by all menus as a
 * pointer and a window handle, set together and checked together.
 */
#include "ui/menus/CDovoPopupMenu.h"

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoShadowWnd.h"
#include "ui/ribbon/CDovoBaseRibbonElement.h"

namespace {

// The active menu and its window: the pointer is trusted only while that
// window is still the menu's.
CDovoPopupMenu* g_pActiveMenu = nullptr;
HWND g_hActiveMenuWnd = nullptr;

// The menu whose child the bar is; null for a bar of no menu.
CDovoPopupMenu* PopupMenuHolding(CWnd* bar) {
  // FromHandlePermanent returns only objects already attached to a window, so no temporary wrapper
  // is made; the cast then gives null for a parent that is no popup menu.
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return nullptr;
  return dynamic_cast<CDovoPopupMenu*>(CWnd::FromHandlePermanent(::GetParent(bar->GetSafeHwnd())));
}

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
ON_WM_VSCROLL()
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

CDovoPopupMenu::CDovoPopupMenu() {
  if (m_bMenuShadows && !CDovoToolBar::IsCustomizeMode() && dovoGlobalData.m_bitsPerPixel > 8) {
    m_nShadowDepth = CDovoVisualManager::GetInstance()->m_nMenuShadowDepth;
  }
  m_nScrollButtonHeight = CDovoGlyphImages::Size().cy + 2 * GetBorderSize();
  // This writes the class-wide type, so later menus do not animate either, and the next line
  // already sees the change.
  if (GetAnimationType() == kAnimationFade && dovoGlobalData.m_bitsPerPixel <= 8) m_AnimationType = kAnimationNone;
  m_bAnimationDone = GetAnimationType() == kAnimationNone;
}

CDovoPopupMenu::CDovoPopupMenu(CDovoMenuPage* pMenuPage, LPCTSTR lpszCaption) : CDovoPopupMenu() {
  m_pMenuPage = pMenuPage;
  m_strCaption = lpszCaption != nullptr ? lpszCaption : _T("");
}

CDovoPopupMenu::~CDovoPopupMenu() {
  // A menu whose window never came still gives the setting back.
  RestoreRecentlyUsed();
  if (m_hMenu != nullptr && m_bDestroyMenuHandle) ::DestroyMenu(m_hMenu);
}

void CDovoPopupMenu::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
  CDovoWnd::OnGetMinMaxInfo(lpMMI);
  if (!IsVerticalResizingEnabled() || GetSafeHwnd() == nullptr) return;
  CRect rectWindow;
  GetWindowRect(rectWindow);
  // Only the height changes.
  lpMMI->ptMinTrackSize.x = lpMMI->ptMaxTrackSize.x = rectWindow.Width();
  // The minimum leaves out the shadow but the window includes it: a minimum of 100 with a shadow
  // of 4 gives 104.
  lpMMI->ptMinTrackSize.y = m_sizeMinResize.cy + m_nShadowDepth;
}

void CDovoPopupMenu::SetParentRibbonElement(CDovoBaseRibbonElement* pElement) {
  m_pParentRibbonElement = pElement;
  if (pElement != nullptr) pElement->m_pPopupMenu = this;
}

CWnd* CDovoPopupMenu::GetParentArea(CRect& rectParentBtn) {
  // The button takes precedence: if its window is gone the answer is null, without trying the
  // ribbon element, and the rectangle stays untouched.
  if (m_pParentBtn != nullptr) {
    CWnd* buttonWnd = m_pParentBtn->m_pWndParent;
    if (buttonWnd == nullptr || buttonWnd->GetSafeHwnd() == nullptr) return nullptr;
    rectParentBtn = m_pParentBtn->m_rect;
    return buttonWnd;
  }
  if (m_pParentRibbonElement != nullptr) {
    CWnd* elementWnd = m_pParentRibbonElement->GetParentWnd();
    if (elementWnd == nullptr || elementWnd->GetSafeHwnd() == nullptr) return nullptr;
    rectParentBtn = m_pParentRibbonElement->GetRect();
    return elementWnd;
  }
  return nullptr;
}

CDovoPopupMenu* CDovoPopupMenu::GetParentPopupMenu() const {
  if (m_pParentBtn != nullptr) {
    if (CDovoPopupMenu* menu = PopupMenuHolding(dynamic_cast<CDovoPopupMenuBar*>(m_pParentBtn->m_pWndParent))) {
      return menu;
    }
  }
  return m_pParentRibbonElement != nullptr ? PopupMenuHolding(m_pParentRibbonElement->GetParentWnd()) : nullptr;
}

CDovoPopupMenu* CDovoPopupMenu::GetActiveMenu() {
  // Windows can reuse a destroyed window's handle, so a live handle is not enough: it must still
  // map to the same object. The stored pointer is only compared, never dereferenced.
  if (g_pActiveMenu == nullptr || !::IsWindow(g_hActiveMenuWnd)) return nullptr;
  return CWnd::FromHandlePermanent(g_hActiveMenuWnd) == g_pActiveMenu ? g_pActiveMenu : nullptr;
}

void CDovoPopupMenu::SetActiveMenu(CDovoPopupMenu* pMenu) {
  g_pActiveMenu = pMenu;
  // The handle is read now, so a menu set active before its window exists counts as no active
  // menu.
  g_hActiveMenuWnd = pMenu != nullptr ? pMenu->GetSafeHwnd() : nullptr;
}
