/*
 * Goes from the bar to its parent menu and that menu's button; without a menu or a
 * CCustomizeButton there, the answer is FALSE.
 */
#include "ui/menus/DovoChevronHiddenButton.h"

#include "ui/bars/CCustomizeButton.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

BOOL DovoInvokeChevronHiddenButton(CDovoPopupMenuBar& bar, const CDovoToolbarButton* pMenuItem) {
  CDovoPopupMenu* menu = bar.GetParentMenu();
  auto* chevron = menu != nullptr ? dynamic_cast<CCustomizeButton*>(menu->m_pParentBtn) : nullptr;
  return chevron != nullptr && chevron->InvokeHiddenButton(&bar, pMenuItem);
}
