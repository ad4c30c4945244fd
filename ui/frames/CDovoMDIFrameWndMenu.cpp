#include "ui/bars/CDovoToolBar.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/InPlaceActiveItem.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/ribbon/CDovoRibbonBar.h"

namespace {

BOOL IsShown(const CWnd* bar) { return bar != nullptr && bar->GetSafeHwnd() != nullptr && bar->IsWindowVisible(); }

}  // namespace

// The MDI client is sent the menu, and hands it to OnSetMenu.
void CDovoMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt) {
  CMDIFrameWnd::OnUpdateFrameMenu(hMenuAlt);
  if (!IsShown(m_Impl.m_pMenuBar) && !IsShown(m_Impl.m_pRibbonBar)) return;
  // An item active in place shows its own menu in the frame's menu bar.
  COleClientItem* item = GetInPlaceActiveItem();
  if (item != nullptr && item->GetInPlaceWindow() != nullptr) {
    SetMenu(CMenu::FromHandle(hMenuAlt));
  } else {
    SetMenu(nullptr);
  }
}

BOOL CDovoMDIFrameWnd::OnSetMenu(HMENU hmenu) {
  // The item's menu stays where the system puts it.
  COleClientItem* item = GetInPlaceActiveItem();
  if (item != nullptr && item->GetInPlaceWindow() != nullptr) return FALSE;
  if (IsShown(m_Impl.m_pRibbonBar) || m_Impl.IsFullScreen()) {
    SetMenu(nullptr);
    return TRUE;
  }
  CDovoMenuBar* bar = m_Impl.m_pMenuBar;
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return FALSE;
  SetMenu(nullptr);
  HMENU menu = hmenu;
  if (menu == nullptr) menu = m_Impl.m_hDefaultMenu != nullptr ? m_Impl.m_hDefaultMenu : m_hMenuDefault;
  if (menu != nullptr) bar->CreateFromMenu(menu, menu == m_hMenuDefault);
  return TRUE;
}

void CDovoMDIFrameWnd::ShowActiveChildMaximizeMode() {
  if (m_hWndMDIClient == nullptr) return;
  BOOL maximized = FALSE;
  CMDIChildWnd* child = MDIGetActive(&maximized);
  CWnd* const shown = maximized ? child : nullptr;
  CDovoMenuBar* bar = m_Impl.m_pMenuBar;
  if (bar != nullptr && bar->GetSafeHwnd() != nullptr) bar->SetMaximizeMode(maximized, shown, TRUE);
  CDovoRibbonBar* ribbon = m_Impl.m_pRibbonBar;
  if (ribbon != nullptr && ribbon->GetSafeHwnd() != nullptr) ribbon->SetMaximizeMode(maximized, shown);
}

// A bar made, or put back, while a child was maximized learns of it at the
// frame's next move, not only when the child itself changes.
void CDovoMDIFrameWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos) {
  CMDIFrameWnd::OnWindowPosChanged(lpwndpos);
  ShowActiveChildMaximizeMode();
}

HMENU CDovoMDIFrameWnd::GetWindowMenuPopup(HMENU hMenuBar) {
  m_hmenuWindow = CMDIFrameWnd::GetWindowMenuPopup(hMenuBar);
  return m_hmenuWindow;
}

BOOL CDovoMDIFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == ID_HELP && m_Impl.ShowRibbonElementHelp()) return TRUE;
  if (m_Impl.RouteShortcutCommand(wParam)) return TRUE;
  if (CDovoToolBar::IsCustomizeMode()) return FALSE;
  return CMDIFrameWnd::OnCommand(wParam, lParam);
}
