#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

BOOL CDovoRibbonPanelMenuBar::OnKey(UINT nChar) {
  if (nChar == VK_APPS || (nChar == VK_F10 && (::GetKeyState(VK_SHIFT) & 0x8000) != 0)) {
    ShowRibbonContextMenu(CPoint(-1, -1));
    return TRUE;
  }
  CDovoRibbonPanel* panel = m_pPanel.get();
  // A sub-menu that a key opens shows at once, without its animation.
  const int animation = CDovoPopupMenu::m_AnimationType;
  CDovoPopupMenu::m_AnimationType = CDovoPopupMenu::kAnimationNone;
  // The key may close the popup and this bar with it.
  const BOOL taken = panel->OnKey(nChar);
  CDovoPopupMenu::m_AnimationType = animation;
  return taken;
}
