/*
 * Keeps a menu button tied to a live system menu. The constructor hands the menu to the base class
 * and remembers its handle, and CreateMenu later reads the current states through that handle each
 * time it builds a menu.
 */
#include "ui/menus/CDovoToolbarSystemMenuButton.h"

#include "ui/foundation/CDovoGlobalData.h"

IMPLEMENT_DYNCREATE(CDovoToolbarSystemMenuButton, CDovoToolbarMenuButton)

CDovoToolbarSystemMenuButton::CDovoToolbarSystemMenuButton(HMENU hSystemMenu, HICON hSystemIcon)
    : CDovoToolbarMenuButton(0, hSystemMenu, -1),
      m_hSysIcon(hSystemIcon != nullptr ? hSystemIcon : dovoGlobalData.m_iconApplication),
      m_hSystemMenu(hSystemMenu) {}

void CDovoToolbarSystemMenuButton::CopyFrom(const CDovoToolbarButton& source) {
  CDovoToolbarMenuButton::CopyFrom(source);
  if (const auto* button = dynamic_cast<const CDovoToolbarSystemMenuButton*>(&source)) {
    m_hSysIcon = button->m_hSysIcon;
    m_hSystemMenu = button->m_hSystemMenu;
  }
}

int CDovoToolbarSystemMenuButton::CreateFromMenu(HMENU hMenu) {
  m_hSystemMenu = hMenu;
  return 0;
}

HMENU CDovoToolbarSystemMenuButton::CreateMenu() const {
  HMENU menu = CDovoToolbarMenuButton::CreateMenu();
  if (menu == nullptr) return nullptr;
  // The child changes its system menu's states as its window changes: the
  // popup shows them as they are now, not as they were when the button was made.
  const int count = ::GetMenuItemCount(m_hSystemMenu);
  // For an invalid menu handle the count is -1, so the loop is skipped and the menu keeps the
  // states it was built with.
  for (int position = 0; position < count; ++position) {
    const UINT command = ::GetMenuItemID(m_hSystemMenu, position);
    // Separators have the ID 0 and submenus -1, so neither can be matched by command. States are
    // read by position but written by command, so the two menus need not have the same layout.
    if (command == 0 || command == static_cast<UINT>(-1)) continue;
    const UINT state = ::GetMenuState(m_hSystemMenu, position, MF_BYPOSITION);
    ::CheckMenuItem(menu, command, MF_BYCOMMAND | ((state & MF_CHECKED) != 0 ? MF_CHECKED : MF_UNCHECKED));
    ::EnableMenuItem(menu, command, MF_BYCOMMAND | (state & (MF_DISABLED | MF_GRAYED)));
  }
  return menu;
}
