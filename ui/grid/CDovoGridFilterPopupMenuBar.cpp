#include "ui/grid/CDovoGridFilterPopupMenuBar.h"

#include "ui/grid/CDovoGridFilterPopupMenu.h"

BOOL CDovoGridFilterPopupMenuBar::OnSendCommand(CDovoToolbarButton* pButton) {
  auto* menu = dynamic_cast<CDovoGridFilterPopupMenu*>(GetParentMenu());
  if (menu != nullptr && pButton != nullptr && menu->ChooseValue(*pButton)) return TRUE;
  return CDovoPopupMenuBar::OnSendCommand(pButton);
}
