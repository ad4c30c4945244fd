/*
 * Recognizes the popup menu that stands for the frame's bar list and replaces its items with that
 * list.
 */
#include "ui/docking/CDovoDockManager.h"
#include "ui/frames/CDovoFrameImpl.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

BOOL CDovoFrameImpl::IsBarsMenu(CDovoPopupMenu* popup) const {
  if (m_uiBarsMenuCommand == 0 || popup == nullptr || m_pDockManager == nullptr) return FALSE;
  return popup->GetMenuBar()->CommandToIndex(m_uiBarsMenuCommand) >= 0;
}

// Call only after IsBarsMenu has answered TRUE, since that check guarantees the dock manager used
// here.
void CDovoFrameImpl::FillBarsMenu(CDovoPopupMenu& popup) {
  popup.RemoveAllItems();
  CMenu bars;
  if (!bars.CreatePopupMenu()) return;
  m_pDockManager->BuildControlBarsMenu(bars, m_bBarsMenuToolbarsOnly);
  // Every bar is listed, whatever the personalized menus would hide.
  popup.GetMenuBar()->ImportFromMenu(bars.GetSafeHmenu(), TRUE);
  m_pDockManager->m_bControlBarsMenuIsShown = TRUE;
}
