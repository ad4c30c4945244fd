/*
 * Rebuilds a native menu from the bar's buttons in list order, keeping separators, sub-menus,
 * column breaks and the default command. Buttons that are neither separators nor menu buttons are
 * left out. The caller owns the returned handle and must destroy it; null means that no menu could
 * be created.
 */
#include "ui/menus/CDovoPopupMenuBar.h"

#include "ui/foundation/CDovoTearOffIdManager.h"

HMENU CDovoPopupMenuBar::ExportToMenu() const {
  HMENU menu = ::CreatePopupMenu();
  if (menu == nullptr) return nullptr;
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    const CDovoToolbarButton* button = m_Buttons.GetNext(position);
    if (button->IsSeparator()) {
      ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    const auto* item = dynamic_cast<const CDovoToolbarMenuButton*>(button);
    if (item == nullptr) continue;
    const UINT breakFlag = (item->m_nStyle & CDovoToolbarMenuButton::kMenuBreakStyle) != 0 ? MF_MENUBREAK : 0;
    if (HMENU subMenu = item->CreateMenu()) {
      CString text = item->m_strText;
      if (g_pTearOffIdManager != nullptr && item->HasTearOffId())
        CDovoTearOffIdManager::EncodeId(item->m_nTearOffId, text);
      // Once appended, the sub-menu belongs to the menu and is destroyed with it, so it is freed
      // here just when the append fails.
      if (!::AppendMenuW(menu, MF_POPUP | breakFlag, reinterpret_cast<UINT_PTR>(subMenu), text)) {
        ::DestroyMenu(subMenu);
      }
      continue;
    }
    ::AppendMenuW(menu, MF_STRING | breakFlag, item->m_nID, item->m_strText);
  }
  if (m_uiDefaultCommand != 0) ::SetMenuDefaultItem(menu, m_uiDefaultCommand, FALSE);
  return menu;
}
