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
  if (menu != nullptr) bar->CreateFromMenu(menu, menu == m_hMenuDefault);
}
