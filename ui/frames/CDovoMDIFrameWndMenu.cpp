#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/menus/CDovoMenuBar.h"

void CDovoMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt) {
  CDovoMenuBar* bar = m_Impl.m_pMenuBar;
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) {
    CMDIFrameWnd::OnUpdateFrameMenu(hMenuAlt);
    return;
  }
  HMENU menu = hMenuAlt;
  if (menu == nullptr) {
    if (CMDIChildWnd* child = MDIGetActive()) menu = child->m_hMenuShared;
  }
  if (menu == nullptr) menu = m_hMenuDefault;
  if (menu == nullptr) return;
  // No frame menu for the client to set: the bar shows it.
  if (m_hWndMDIClient != nullptr) {
    ::SendMessage(m_hWndMDIClient, WM_MDISETMENU, 0, reinterpret_cast<LPARAM>(GetWindowMenuPopup(menu)));
  }
  bar->CreateFromMenu(menu, menu == m_hMenuDefault);
}

HMENU CDovoMDIFrameWnd::GetWindowMenuPopup(HMENU hMenuBar) {
  m_hmenuWindow = CMDIFrameWnd::GetWindowMenuPopup(hMenuBar);
  return m_hmenuWindow;
}
