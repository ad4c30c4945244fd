#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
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
  BOOL taken = FALSE;
  if (m_pCategory == nullptr) {
    taken = panel->OnKey(nChar);
  } else if (nChar != VK_TAB || m_pCategory->GetDroppedDown() == nullptr) {
    // Tab stays with the open drop-down of the category's element.
    taken = m_pCategory->OnKey(nChar);
  }
  CDovoPopupMenu::m_AnimationType = animation;
  return taken;
}
