#include <memory>

#include "ui/menus/CDovoPopupMenuBar.h"

BOOL CDovoPopupMenuBar::ImportFromMenu(HMENU hMenu, BOOL /*bShowAllCommands*/) {
  if (hMenu == nullptr || !::IsMenu(hMenu)) return FALSE;
  const int count = ::GetMenuItemCount(hMenu);
  for (int position = 0; position < count; ++position) {
    wchar_t text[1024] = L"";
    ::GetMenuStringW(hMenu, static_cast<UINT>(position), text, static_cast<int>(std::size(text)), MF_BYPOSITION);
    HMENU subMenu = ::GetSubMenu(hMenu, position);
    const UINT id = subMenu != nullptr ? static_cast<UINT>(-1) : ::GetMenuItemID(hMenu, position);
    auto item = std::make_unique<CDovoToolbarMenuButton>(id, subMenu, -1, text);
    if (id == 0) item->m_nStyle |= TBBS_SEPARATOR;
    AddItem(std::move(item));
  }
  return TRUE;
}
