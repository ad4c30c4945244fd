/*
 * Fills the menu bar with buttons made from the top-level items of a Windows menu. CreateFromMenu
 * puts the current buttons away in the menu hash under the old menu, then either loads the set
 * kept for the new menu or has BuildFromMenu go through the items, and at the end gives the active
 * MDI child its window buttons back. BuildOrigItems fills a separate list straight from a menu
 * resource and leaves the bar's own buttons alone.
 */
#include <afxwin.h>

#include <memory>
#include <utility>

#include "ui/bars/CDovoHelpComboBoxButton.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoMenuHash.h"
#include "ui/foundation/CDovoTearOffIdManager.h"
#include "ui/frames/CDovoWorkspace.h"
#include "ui/menus/CDovoMenuBar.h"

namespace {

// GetMenuItemID gives this value for an item that opens a submenu, and 0 for a separator.
constexpr UINT kSubMenuCommand = static_cast<UINT>(-1);
constexpr int kMaxItemText = 1024;

CString MenuItemText(HMENU hMenu, int position) {
  // Zeroed first, so an item whose text cannot be read gives an empty string.
  wchar_t text[kMaxItemText + 1] = {};
  ::GetMenuStringW(hMenu, position, text, kMaxItemText, MF_BYPOSITION);
  return text;
}

// A top-level item shows its text and no image.
void ShowTextOnly(CDovoToolbarButton& button) {
  button.m_bText = TRUE;
  button.m_bImage = FALSE;
}

}  // namespace

void CDovoMenuBar::CreateFromMenu(HMENU hMenu, BOOL bDefaultMenu, BOOL bForceUpdate) {
  // Checked before anything changes: a handle that is no menu leaves the
  // buttons, the menu shown and the maximize mode as they were.
  if (!::IsMenu(hMenu)) return;
  if (GetSafeHwnd() != nullptr && ::GetFocus() == m_hWnd && GetParentFrame() != nullptr) GetParentFrame()->SetFocus();

  if (hMenu == m_hMenu && !IsCustomizeMode() && !bForceUpdate) {
    // The same menu: only the MDI child's buttons go; the child puts its own back.
    if (m_bMaximizeMode) {
      SetMaximizeMode(FALSE, nullptr, FALSE);
      SetMaximizeMode(TRUE, nullptr, FALSE);
      InvalidateButton(0);
    }
    return;
  }

  if (m_hMenu != nullptr) {
    if (g_pTearOffIdManager != nullptr) g_pTearOffIdManager->Reset(m_hMenu);
    // The set is kept under the old handle, so showing that menu again brings its buttons back. A
    // caller that clears m_hMenu beforehand skips this save.
    dovoMenuHash.SaveMenuBar(m_hMenu, *this, GetCount());
  }
  // The mode is cleared directly and not through SetMaximizeMode: the whole button list is
  // replaced below, so there are no single buttons to take out.
  const BOOL bWasMaximized = m_bMaximizeMode;
  m_bMaximizeMode = FALSE;
  m_nSystemButtonsCount = 0;
  m_hMenu = hMenu;
  if (bDefaultMenu) m_hDefaultMenu = hMenu;
  const DWORD alignment = GetCurrentAlignment();

  // A forced update passes over the kept set and builds from the menu itself.
  if (!bForceUpdate && dovoMenuHash.LoadMenuBar(hMenu, *this)) {
    SetBarAlignment(alignment);
  } else {
    BuildFromMenu(hMenu);
  }

  if (bWasMaximized) {
    CWnd* pChild = GetActiveMDIChild();
    // Without an active child the bar stays out of maximize mode, with a button count of 0.
    if (pChild != nullptr) SetMaximizeMode(TRUE, pChild, GetSafeHwnd() != nullptr);
  }
  if (GetSafeHwnd() != nullptr) {
    AdjustLayout();
    RebuildMnemonics();
  }
  if (!IsStretched()) AdjustSizeToLayout(TRUE);
}

void CDovoMenuBar::BuildFromMenu(HMENU hMenu) {
  if (g_pTearOffIdManager != nullptr) g_pTearOffIdManager->SetupTearOffMenus(hMenu);
  // Copied before RemoveAllButtons takes the original away, and put back last so that it ends up
  // behind the menu items and the help combo.
  std::unique_ptr<CDovoToolbarButton> chevron = CopyChevron();
  RemoveAllButtons();
  const int count = ::GetMenuItemCount(hMenu);
  for (int position = 0; position < count; ++position) {
    const UINT command = ::GetMenuItemID(hMenu, position);
    CString text = MenuItemText(hMenu, position);
    if (command == 0) {
      InsertSeparator();
    } else if (command == kSubMenuCommand) {
      const UINT tearOffId = g_pTearOffIdManager != nullptr ? CDovoTearOffIdManager::ExtractId(text) : 0;
      std::unique_ptr<CDovoToolbarMenuButton> button(NewMenuButton(::GetSubMenu(hMenu, position), text));
      // An item whose button cannot be made is left out, and the rest of the menu is still built.
      if (button == nullptr) continue;
      if (tearOffId != 0) button->SetTearOffId(tearOffId);
      InsertButtonCopy(*button);
    } else {
      CDovoToolbarButton button(command, -1, text);
      ShowTextOnly(button);
      InsertButtonCopy(button);
    }
  }
  if (m_uiHelpComboId != 0 && CommandToIndex(m_uiHelpComboId) < 0) {
    InsertButtonCopy(CDovoHelpComboBoxButton(m_uiHelpComboId, m_nHelpComboWidth, m_strHelpComboPrompt));
  }
  PutBackChevron(std::move(chevron));
}

// The button class is chosen at run time through m_pMenuButtonRTC. An object of an unrelated class
// is deleted and null returned; otherwise the caller owns the new button.
CDovoToolbarMenuButton* CDovoMenuBar::NewMenuButton(HMENU hSubMenu, LPCTSTR text) const {
  CObject* object = m_pMenuButtonRTC != nullptr ? m_pMenuButtonRTC->CreateObject() : nullptr;
  auto* button = dynamic_cast<CDovoToolbarMenuButton*>(object);
  if (button == nullptr) {
    delete object;
    return nullptr;
  }
  button->m_nID = kSubMenuCommand;
  button->m_iImage = -1;
  button->m_strText = text;
  button->CreateFromMenu(hSubMenu);
  ShowTextOnly(*button);
  return button;
}

BOOL CDovoMenuBar::BuildOrigItems(UINT uiMenuResID) {
  // The old list goes first, so a return of FALSE leaves the list empty and not filled with
  // another menu's items.
  DeleteButtons(m_originalButtons);
  const CDovoWorkspace* workspace = CDovoWorkspace::GetCurrent();
  if (workspace == nullptr || !workspace->IsResourceTracking() || uiMenuResID == 0) return FALSE;
  HMENU hMenu = ::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(uiMenuResID));
  if (hMenu == nullptr) return FALSE;
  const int count = ::GetMenuItemCount(hMenu);
  for (int position = 0; position < count; ++position) {
    const UINT command = ::GetMenuItemID(hMenu, position);
    const CString text = MenuItemText(hMenu, position);
    if (command == 0) {
      auto separator = std::make_unique<CDovoToolbarButton>();
      separator->m_nStyle = TBBS_SEPARATOR;
      m_originalButtons.AddTail(separator.release());
    } else if (command == kSubMenuCommand) {
      CDovoToolbarMenuButton* button = NewMenuButton(::GetSubMenu(hMenu, position), text);
      if (button != nullptr) m_originalButtons.AddTail(button);
    } else {
      m_originalButtons.AddTail(new CDovoToolbarButton(command, -1, text));
    }
  }
  ::DestroyMenu(hMenu);
  return TRUE;
}
