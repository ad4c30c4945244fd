#include "ui/menus/CDovoPopupMenuBar.h"

#include "ui/menus/CDovoPopupMenu.h"

BOOL CDovoPopupMenuBar::HasTwoImageColumns() const {
  const auto* menu = dynamic_cast<const CDovoPopupMenu*>(GetParent());
  return menu != nullptr && menu->m_nMenuMode == 0;
}
