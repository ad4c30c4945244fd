// The Menu page's context menus: one at a time opens as a captioned popup
// the user edits by dragging buttons into it, and can be reset to its
// resource. The menus belong to the context menu manager.
#include <memory>

#include "ui/foundation/CDovoMenuHash.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/menus/CDovoContextMenuManager.h"
#include "ui/menus/CDovoMenuPage.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/menus/DovoWithdrawControl.h"

namespace {

constexpr UINT kContextMenusNone = 16108;
constexpr UINT kResetMenuQuestion = 16113;
constexpr TCHAR kCantCreateContextMenu[] = _T("Can't create context menu!");

}  // namespace

// The first entry means that no context menu is open. Without a manager that entry stays alone and
// the whole context menu group is withdrawn.
void CDovoMenuPage::InitContextMenus() {
  m_wndContextMenus.SetCurSel(m_wndContextMenus.AddString(CString(MAKEINTRESOURCE(kContextMenusNone))));
  if (g_pContextMenuManager == nullptr) {
    DovoWithdrawControl(m_wndContextMenuCaption);
    DovoWithdrawControl(m_wndContextMenus);
    DovoWithdrawControl(m_wndContextHint);
    DovoWithdrawControl(m_wndContextFrame);
    DovoWithdrawControl(m_wndResetContextMenu);
    return;
  }
  CStringList names;
  g_pContextMenuManager->ListMenuNames(names);
  for (POSITION position = names.GetHeadPosition(); position != nullptr;) {
    m_wndContextMenus.AddString(names.GetNext(position));
  }
  // The "none" entry is always counted, so a count of 1 means that the manager named no menus.
  const BOOL bAnyMenu = m_wndContextMenus.GetCount() > 1;
  m_wndContextMenuCaption.EnableWindow(bAnyMenu);
  m_wndContextMenus.EnableWindow(bAnyMenu);
}

void CDovoMenuPage::OnSelchangeContextMenuList() {
  // Stays disabled unless OpenContextMenu succeeds, so the reset button is enabled only while a
  // popup is open.
  m_wndResetContextMenu.EnableWindow(FALSE);
  if (g_pContextMenuManager == nullptr) return;
  m_uiContextMenuResId = 0;
  if (m_pContextMenu != nullptr) {
    // Saved while the window still exists; OpenContextMenu uses the position for the next popup,
    // whichever menu that is.
    SaveContextMenuState();
    // Forgotten first: closing it calls back into the page.
    CDovoPopupMenu* pMenu = m_pContextMenu;
    m_pContextMenu = nullptr;
    pMenu->SendMessage(WM_CLOSE);
  }
  // Covers both the "none" entry at 0 and the -1 of an empty selection.
  if (m_wndContextMenus.GetCurSel() < 1) return;
  OpenContextMenu();
}

void CDovoMenuPage::OpenContextMenu() {
  // Brings the name picked in the list into m_strContextMenuName, which the lookup and the popup's
  // caption use.
  UpdateData(TRUE);
  HMENU hMenu = g_pContextMenuManager->FindMenuByName(m_strContextMenuName, &m_uiContextMenuResId);
  if (hMenu == nullptr) {
    ::MessageBeep(static_cast<UINT>(-1));
    return;
  }
  // The items to edit are in the first submenu of the menu found; a menu without one opens
  // nothing.
  HMENU hShown = ::GetSubMenu(hMenu, 0);
  if (hShown == nullptr) return;

  // Held by the unique_ptr until Create succeeds, so a failed Create deletes the object on return.
  auto pMenu = std::make_unique<CDovoPopupMenu>(this, m_strContextMenuName);
  // The handle stays the manager's.
  pMenu->m_bDestroyMenuHandle = FALSE;
  if (!pMenu->Create(GetTopLevelFrame(), m_ptContextMenuPos.x, m_ptContextMenuPos.y, hShown, FALSE, FALSE)) {
    MessageBox(kCantCreateContextMenu, nullptr, MB_OK);
    return;
  }
  // From here the popup deletes itself when its window closes. That is why the unique_ptr is
  // released next and m_pContextMenu is a plain pointer that must be cleared before or during
  // closing.
  pMenu->m_bAutoDelete = TRUE;
  m_pContextMenu = pMenu.release();
  m_wndResetContextMenu.EnableWindow(TRUE);
}

void CDovoMenuPage::OnResetContextMenu() {
  if (g_pContextMenuManager == nullptr) return;
  CString strQuestion;
  strQuestion.Format(CString(MAKEINTRESOURCE(kResetMenuQuestion)), static_cast<LPCTSTR>(m_strContextMenuName));
  if (MessageBox(strQuestion, nullptr, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  HMENU hMenu = g_pContextMenuManager->FindMenuByName(m_strContextMenuName, &m_uiContextMenuResId);
  if (hMenu == nullptr) {
    ::MessageBeep(static_cast<UINT>(-1));
    return;
  }
  // Done before the frame is told, so its handler finds the popup already filled with the menu's
  // own items. The message carries a null popup if none is open.
  if (m_pContextMenu != nullptr) m_pContextMenu->GetMenuBar()->ImportFromMenu(::GetSubMenu(hMenu, 0), TRUE);
  if (m_pParentFrame != nullptr) {
    m_pParentFrame->SendMessage(DOVO_WM_RESETCONTEXTMENU, m_uiContextMenuResId,
                                reinterpret_cast<LPARAM>(m_pContextMenu));
  }
  // Kept as reset, and opened again in the same place.
  OnSelchangeContextMenuList();
  // The selection handler above replaced the popup, so this is the new one, or null if it could
  // not be opened.
  if (m_pContextMenu != nullptr) {
    m_pContextMenu->RecalcLayout(TRUE);
    m_pContextMenu->GetMenuBar()->Invalidate();
  }
}

// Handles a popup that closes by itself: its state is saved and the list goes back to "none". When
// the page closes the popup, m_pContextMenu is already null and the call returns at once, leaving
// the new selection alone.
void CDovoMenuPage::CloseContextMenu(CDovoPopupMenu* /*pMenu*/) {
  if (m_pContextMenu == nullptr) return;
  SaveContextMenuState();
  m_pContextMenu = nullptr;
  m_wndContextMenus.SetCurSel(0);
  m_wndResetContextMenu.EnableWindow(FALSE);
  m_uiContextMenuResId = 0;
}

// Keeps the popup's top left corner in screen coordinates and stores its buttons under its menu
// handle. The popup's window must still exist.
void CDovoMenuPage::SaveContextMenuState() {
  if (m_pContextMenu == nullptr) return;
  CRect rectMenu;
  m_pContextMenu->GetWindowRect(rectMenu);
  m_ptContextMenuPos = rectMenu.TopLeft();
  CDovoPopupMenuBar* pItems = m_pContextMenu->GetMenuBar();
  dovoMenuHash.SaveMenuBar(m_pContextMenu->m_hMenu, *pItems, pItems->GetCount());
}
