/*
 * Converts between a Windows menu handle and the button's list of sub-buttons, in both directions.
 * CreateFromMenu empties the list and refills it by walking the handle item by item; CreateMenu
 * walks the list and builds a fresh handle. Both recurse into sub-menus. Disabled, checked and
 * column-break state travels through style bits, while the id of a torn-off bar travels inside the
 * item's text by way of CDovoTearOffIdManager.
 */
#include "ui/bars/CDovoToolbarMenuButton.h"

#include "ui/foundation/CDovoTearOffIdManager.h"

namespace {

// GetMenuItemID answers with this value for an item that opens a sub-menu, so it tells such items
// from commands in both directions.
constexpr UINT kSubMenuId = static_cast<UINT>(-1);
// Deep enough for any real menu; a handle that loops back on itself stops here.
constexpr int kMaxMenuDepth = 32;
constexpr int kMaxItemText = 1024;
// Marks an item whose sub-menu has a torn-off bar.
constexpr UINT kTornOffMark = 0x20;

CString ItemText(HMENU menu, int position) {
  // The buffer starts zeroed, so a failed read gives an empty text. Longer texts are cut to 1023
  // characters and the terminator.
  wchar_t text[kMaxItemText] = {};
  ::GetMenuStringW(menu, static_cast<UINT>(position), text, kMaxItemText, MF_BYPOSITION);
  return text;
}

// The item's flags as the sub-button keeps them: style bits and the radio mark.
void TakeItemState(HMENU menu, int position, CDovoToolbarButton& item) {
  MENUITEMINFOW info = {};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_FTYPE | MIIM_STATE;
  if (!::GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info)) return;
  if ((info.fType & MFT_MENUBREAK) != 0) item.m_nStyle |= CDovoToolbarMenuButton::kMenuBreakStyle;
  // MFS_DISABLED covers the grayed and the disabled bit, so either one disables the sub-button;
  // AppendFlags writes both back as grayed.
  if ((info.fState & MFS_DISABLED) != 0) item.m_nStyle |= TBBS_DISABLED;
  if ((info.fState & MFS_CHECKED) != 0) {
    item.m_nStyle |= TBBS_CHECKED;
    auto* menuItem = dynamic_cast<CDovoToolbarMenuButton*>(&item);
    if (menuItem != nullptr && (info.fType & MFT_RADIOCHECK) != 0) menuItem->m_bRadio = TRUE;
  }
}

UINT AppendFlags(const CDovoToolbarButton& item) {
  UINT flags = MF_STRING;
  if ((item.m_nStyle & CDovoToolbarMenuButton::kMenuBreakStyle) != 0) flags |= MF_MENUBREAK;
  if ((item.m_nStyle & TBBS_DISABLED) != 0) flags |= MF_GRAYED;
  if ((item.m_nStyle & TBBS_CHECKED) != 0) flags |= MF_CHECKED;
  if (const auto* menuItem = dynamic_cast<const CDovoToolbarMenuButton*>(&item)) {
    if (menuItem->m_bRadio) flags |= MFT_RADIOCHECK;
    if (menuItem->HasTearOffId()) flags |= kTornOffMark;
  }
  return flags;
}

}  // namespace

int CDovoToolbarMenuButton::CreateFromMenu(HMENU hMenu) { return CreateFromMenuAtDepth(hMenu, 0); }

int CDovoToolbarMenuButton::CreateFromMenuAtDepth(HMENU hMenu, int depth) {
  while (!m_subButtons.IsEmpty()) delete m_subButtons.RemoveHead();
  if (hMenu == nullptr || !::IsMenu(hMenu)) return 0;
  // Without a default item this is -1, the same as kSubMenuId. The loop tests for sub-menus first,
  // so no item is marked by mistake.
  const UINT defaultId = ::GetMenuDefaultItem(hMenu, FALSE, GMDI_USEDISABLED);
  const int count = ::GetMenuItemCount(hMenu);
  for (int position = 0; position < count; ++position) {
    // Sub-buttons are of this button's own class, which may be a derived one.
    auto* item = static_cast<CDovoToolbarMenuButton*>(GetRuntimeClass()->CreateObject());
    if (item == nullptr) continue;
    item->m_nID = ::GetMenuItemID(hMenu, position);
    item->m_strText = ItemText(hMenu, position);
    if (item->m_nID == kSubMenuId) {
      // The id is read out of the text, so the text has to be set before this.
      if (g_pTearOffIdManager != nullptr) item->SetTearOffId(CDovoTearOffIdManager::ExtractId(item->m_strText));
      HMENU subMenu = ::GetSubMenu(hMenu, position);
      // The top menu has depth 0, so 33 levels are read; a sub-menu item on the last of them keeps
      // its row but gets no sub-buttons.
      if (depth < kMaxMenuDepth) item->CreateFromMenuAtDepth(subMenu, depth + 1);
    } else if (item->m_nID == defaultId) {
      item->m_bDefaultItem = TRUE;
    }
    TakeItemState(hMenu, position, *item);
    m_subButtons.AddTail(item);
  }
  return count;
}

HMENU CDovoToolbarMenuButton::CreateMenu() const {
  // An empty list gives null only for a plain command. With id 0, the sub-menu id or
  // m_bAlwaysPopup the result is an empty menu.
  if (m_subButtons.IsEmpty() && m_nID != 0 && m_nID != kSubMenuId && !m_bAlwaysPopup) return nullptr;
  HMENU menu = ::CreatePopupMenu();
  if (menu == nullptr) return nullptr;
  UINT defaultId = 0;
  BOOL hasDefault = FALSE;
  for (POSITION position = m_subButtons.GetHeadPosition(); position != nullptr;) {
    const auto* item = static_cast<const CDovoToolbarButton*>(m_subButtons.GetNext(position));
    const UINT flags = AppendFlags(*item);
    const auto* menuItem = dynamic_cast<const CDovoToolbarMenuButton*>(item);
    if (item->m_nID == 0) {
      ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    } else if (item->m_nID == kSubMenuId) {
      // A sub-menu that cannot be appended is skipped, and its handle freed.
      HMENU subMenu = menuItem != nullptr ? menuItem->CreateMenu() : ::CreatePopupMenu();
      if (subMenu == nullptr) continue;
      // Encoding works on a copy, so the button's own label stays as it is.
      CString text = item->m_strText;
      if (g_pTearOffIdManager != nullptr && menuItem != nullptr && menuItem->HasTearOffId()) {
        CDovoTearOffIdManager::EncodeId(menuItem->m_nTearOffId, text);
      }
      // Once appended, the sub-menu belongs to the parent menu and goes when that is destroyed.
      if (!::AppendMenuW(menu, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(subMenu), text)) {
        ::DestroyMenu(subMenu);
      }
    } else {
      if (menuItem != nullptr && menuItem->m_bDefaultItem) {
        defaultId = item->m_nID;
        hasDefault = TRUE;
      }
      // A command that cannot be appended abandons the whole menu, along with the sub-menus
      // already attached to it.
      if (!::AppendMenuW(menu, flags, item->m_nID, item->m_strText)) {
        ::DestroyMenu(menu);
        return nullptr;
      }
    }
  }
  // The default is set by command id after the loop; if several items carry the mark, the last one
  // wins.
  if (hasDefault) ::SetMenuDefaultItem(menu, defaultId, FALSE);
  return menu;
}
