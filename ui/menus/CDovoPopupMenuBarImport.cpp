/*
 * Fills the bar from a native menu. ImportFromMenu empties the bar, lets the target window bring
 * the menu up to date, and then passes the items one by one to ImportItem, which makes a
 * separator, a palette button or a menu button of each or hands it to HideRarelyUsedItem. The
 * record of hidden commands is reset first, because the import builds it up again. Sub-menu items
 * carry the command -1, which the hover, key and mouse code tests for.
 */
#include <algorithm>

#include "ui/foundation/CDovoCommandManager.h"
#include "ui/foundation/CDovoTearOffIdManager.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/menus/DovoPersonalizedMenus.h"

namespace {

// Longer item texts are cut here.
const int kMaxItemText = 1024;
const UINT kSubMenuCommand = static_cast<UINT>(-1);

}  // namespace

// The result can be null or a window without a handle, so the caller checks for both.
CWnd* CDovoPopupMenuBar::GetMenuMessageTarget() const {
  if (CDovoPopupMenu* menu = GetParentMenu(); menu != nullptr && menu->m_pMessageWnd != nullptr) {
    return menu->m_pMessageWnd;
  }
  if (CWnd* frame = GetTopLevelFrame()) return frame;
  return AfxGetMainWnd();
}

BOOL CDovoPopupMenuBar::ImportFromMenu(HMENU hMenu, BOOL bShowAll) {
  RemoveAllButtons();
  m_bAllCommandsShown = TRUE;
  m_HiddenAccessKeys.RemoveAll();
  // A bad handle leaves the bar empty, since the old buttons are already gone.
  if (hMenu == nullptr || !::IsMenu(hMenu)) return FALSE;
  // Sub-menus opened while the frame asks for context help show every command.
  const CDovoPopupMenu* menu = GetParentMenu();
  if (IsMouseHookInstalled() && menu != nullptr && menu->GetParentPopupMenu() != nullptr) bShowAll = TRUE;

  if (CWnd* target = GetMenuMessageTarget(); target != nullptr && target->GetSafeHwnd() != nullptr) {
    // Handlers of this message may add, remove or grey items, so the items must not be counted
    // before it returns.
    target->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hMenu), LOWORD(m_nFirstVisibleRow));
  }

  const int count = ::GetMenuItemCount(hMenu);
  // Must stay at least 1, because ImportItem divides by it in palette mode.
  int rowsPerColumn = 1;
  if (m_bPaletteMode) {
    rowsPerColumn = std::max(1, static_cast<int>(count / std::max(1, m_nPaletteColumns) + 0.5));
  }
  for (int position = 0; position < count; ++position) ImportItem(hMenu, position, rowsPerColumn, bShowAll);
  m_uiDefaultCommand = ::GetMenuDefaultItem(hMenu, FALSE, GMDI_USEDISABLED);
  // The system reports a missing default item as -1; here 0 means none, as ExportToMenu and
  // CalcSize expect.
  if (m_uiDefaultCommand == static_cast<UINT>(-1)) m_uiDefaultCommand = 0;
  return TRUE;
}

void CDovoPopupMenuBar::ImportItem(HMENU hMenu, int position, int rowsPerColumn, BOOL bShowAll) {
  wchar_t text[kMaxItemText + 1] = {};
  ::GetMenuStringW(hMenu, static_cast<UINT>(position), text, kMaxItemText, MF_BYPOSITION);
  MENUITEMINFOW info = {};
  info.cbSize = sizeof info;
  info.fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_TYPE | MIIM_DATA;
  if (!::GetMenuItemInfoW(hMenu, static_cast<UINT>(position), TRUE, &info)) return;
  const UINT state = ::GetMenuState(hMenu, static_cast<UINT>(position), MF_BYPOSITION);

  if ((info.fType & MFT_SEPARATOR) != 0) {
    const CDovoToolbarButton* last = GetCount() > 0 ? GetButton(GetCount() - 1) : nullptr;
    const BOOL atEnd = position == ::GetMenuItemCount(hMenu) - 1;
    // The check looks at the last button really added, so separators on both sides of hidden items
    // become one, and none leads the menu.
    if (last == nullptr || last->IsSeparator() || atEnd || m_bPaletteMode) return;
    auto separator = std::make_unique<CDovoToolbarMenuButton>();
    separator->m_nStyle = TBBS_SEPARATOR;
    AddItem(std::move(separator));
    return;
  }

  const UINT command = info.hSubMenu != nullptr ? kSubMenuCommand : info.wID;
  CString label = text;
  UINT tearOffId = 0;
  // The counterpart of EncodeId in ExportToMenu; it works on the label before the button receives
  // it.
  if (command == kSubMenuCommand && g_pTearOffIdManager != nullptr) tearOffId = CDovoTearOffIdManager::ExtractId(label);
  if (DovoMenuHidesCommand(command, bShowAll, m_bPaletteMode)) {
    HideRarelyUsedItem(command, label);
    return;
  }
  std::unique_ptr<CDovoToolbarButton> item;
  if (m_bPaletteMode) {
    item = std::make_unique<CDovoToolbarButton>(command, dovoCommandManager.GetCmdImage(command, FALSE), label);
    // With rowsPerColumn at 4, the buttons at positions 3, 7 and 11 wrap.
    item->m_bWrap = position > 0 && (position + 1) % rowsPerColumn == 0;
  } else {
    const BOOL userImage = dovoCommandManager.GetCmdImage(command, TRUE) >= 0;
    item = std::make_unique<CDovoToolbarMenuButton>(command, info.hSubMenu, -1, label, userImage);
    item->m_bText = TRUE;
  }
  const int index = InsertButton(item.get());
  // The bar has not taken the button on failure, so the unique_ptr still frees it; ownership is
  // released after a successful insertion.
  if (index < 0) return;
  CDovoToolbarButton* inserted = item.release();

  inserted->m_bImage = inserted->GetImage() >= 0;
  inserted->m_dwdItemData = info.dwItemData;
  // User tools stay enabled even where the native menu shows them grey.
  if (!IsUserToolCommand(command) && (state & (MF_DISABLED | MF_GRAYED)) != 0) inserted->m_nStyle |= TBBS_DISABLED;
  if ((state & MF_CHECKED) != 0) {
    inserted->m_nStyle |= TBBS_CHECKED;
    if ((info.fType & MFT_RADIOCHECK) != 0) inserted->SetRadio();
  }
  if ((info.fType & MFT_MENUBREAK) != 0) inserted->m_nStyle |= CDovoToolbarMenuButton::kMenuBreakStyle;
  // Palette buttons are plain toolbar buttons, so the cast fails for them and they get no tear-off
  // id.
  if (auto* menuItem = dynamic_cast<CDovoToolbarMenuButton*>(inserted)) menuItem->SetTearOffId(tearOffId);
}
