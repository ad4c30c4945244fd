/*
 * Loads menu resources once, finds them again by name or by resource ID, and shows them as popup
 * menus. Both maps hold the same handles. The user's edits are not kept here but in dovoMenuHash,
 * under the handle of each menu's first sub-menu: LoadState fills the hash from the registry and
 * SaveState writes the registry from it. Both walk the registered menus, so a menu has to be added
 * before LoadState for its edits to come back.
 */
#include "ui/menus/CDovoContextMenuManager.h"

#include <memory>

#include "ui/foundation/CDovoMenuHash.h"
#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/foundation/DovoRegistryPath.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

CDovoContextMenuManager* g_pContextMenuManager = nullptr;

namespace {

constexpr TCHAR kSection[] = _T("ZAVContextMenuManager");

HMENU LoadMenuResource(UINT uiMenuResId) {
  LPCTSTR name = MAKEINTRESOURCE(uiMenuResId);
  return ::LoadMenu(AfxFindResourceHandle(name, RT_MENU), name);
}

// The manager's own key under the path given, as "%sZAVContextMenuManager";
// the application's key without one.
CString KeyName(LPCTSTR lpszProfileName) {
  // Nothing is put between the two parts, so the path has to end in its own backslash: "Bars\"
  // gives "Bars\ZAVContextMenuManager", while "Bars" would run into the name.
  if (lpszProfileName != nullptr && lpszProfileName[0] != 0) return CString(lpszProfileName) + kSection;
  return MakeRegistryPath(kSection);
}

// A menu's items are stored under its resource ID.
CString ValueName(UINT uiMenuResId) {
  CString name;
  name.Format(_T("%u"), uiMenuResId);
  return name;
}

}  // namespace

// Walking the map of IDs reaches each loaded menu once. The map of names holds the same handles,
// so going through it as well would destroy them twice.
CDovoContextMenuManager::~CDovoContextMenuManager() {
  for (POSITION position = m_menusByResId.GetStartPosition(); position != nullptr;) {
    UINT uiResId = 0;
    HMENU menu = nullptr;
    m_menusByResId.GetNextAssoc(position, uiResId, menu);
    // The hash must not keep a set under a handle that may be reused.
    HMENU shown = ::GetSubMenu(menu, 0);
    if (shown != nullptr) dovoMenuHash.RemoveMenu(shown);
    ::DestroyMenu(menu);
  }
}

BOOL CDovoContextMenuManager::AddMenu(LPCTSTR lpszName, UINT uiMenuResId) {
  HMENU known = nullptr;
  // Both keys are checked before anything is loaded: SetAt would replace a taken entry, and the
  // two maps would no longer hold the same menus.
  if (lpszName == nullptr || m_menusByName.Lookup(lpszName, known) || m_menusByResId.Lookup(uiMenuResId, known)) {
    return FALSE;
  }
  HMENU menu = LoadMenuResource(uiMenuResId);
  if (menu == nullptr) return FALSE;
  m_menusByName.SetAt(lpszName, menu);
  m_menusByResId.SetAt(uiMenuResId, menu);
  return TRUE;
}

void CDovoContextMenuManager::ListMenuNames(CStringList& names) const {
  names.RemoveAll();
  for (POSITION position = m_menusByName.GetStartPosition(); position != nullptr;) {
    CString name;
    HMENU menu = nullptr;
    m_menusByName.GetNextAssoc(position, name, menu);
    names.AddTail(name);
  }
}

HMENU CDovoContextMenuManager::FindMenuByName(LPCTSTR lpszName, UINT* puiResId) const {
  HMENU menu = nullptr;
  if (lpszName == nullptr || !m_menusByName.Lookup(lpszName, menu)) return nullptr;
  if (puiResId != nullptr) {
    *puiResId = 0;
    // The map of names yields only a handle, so the ID is found by searching the other map for the
    // entry with that handle.
    for (POSITION position = m_menusByResId.GetStartPosition(); position != nullptr;) {
      UINT uiResId = 0;
      HMENU registered = nullptr;
      m_menusByResId.GetNextAssoc(position, uiResId, registered);
      if (registered == menu) {
        *puiResId = uiResId;
        break;
      }
    }
  }
  return menu;
}

BOOL CDovoContextMenuManager::ShowMenuFromResource(UINT uiMenuResId, int x, int y, CWnd* pWndOwner, BOOL bOwnMessage,
                                                   BOOL bRightAlign) {
  if (pWndOwner == nullptr || pWndOwner->GetSafeHwnd() == nullptr) return FALSE;
  auto popup = std::make_unique<CDovoPopupMenu>();
  HMENU shown = nullptr;
  HMENU registered = nullptr;
  if (m_menusByResId.Lookup(uiMenuResId, registered)) {
    // The registered menu stays ours; the popup finds the user's edits of
    // it in the menu hash by its handle.
    shown = ::GetSubMenu(registered, 0);
    popup->m_bDestroyMenuHandle = FALSE;
  } else {
    HMENU loaded = LoadMenuResource(uiMenuResId);
    if (loaded == nullptr) return FALSE;
    // DestroyMenu also destroys the sub-menus still attached to a menu, so the one to be shown is
    // detached before the loaded menu goes.
    shown = ::GetSubMenu(loaded, 0);
    // The popup takes the sub-menu, and destroys it with itself.
    if (shown != nullptr) ::RemoveMenu(loaded, 0, MF_BYPOSITION);
    ::DestroyMenu(loaded);
  }
  if (shown == nullptr) return FALSE;
  popup->m_bRightAlign = bRightAlign;
  // Until Create succeeds the unique_ptr owns the popup, and a failure deletes it on return. After
  // that the popup is left to delete itself, so the pointer has to be released or it would be
  // deleted twice.
  if (!popup->Create(pWndOwner, x, y, shown, FALSE, bOwnMessage)) return FALSE;
  popup->m_bAutoDelete = TRUE;
  popup.release();
  return TRUE;
}

UINT CDovoContextMenuManager::TrackPopupMenu(HMENU menu, int x, int y, CWnd* owner, BOOL rightAlign) {
  if (menu == nullptr || owner == nullptr || owner->GetSafeHwnd() == nullptr) return 0;
  const UINT alignment = rightAlign ? TPM_RIGHTALIGN : TPM_LEFTALIGN;
  // TPM_RETURNCMD makes the call return the chosen command's ID instead of a success flag, and
  // with TPM_NONOTIFY the owner is not notified of the choice: the caller has to carry out the
  // command.
  return static_cast<UINT>(
      ::TrackPopupMenuEx(menu, alignment | TPM_RETURNCMD | TPM_NONOTIFY, x, y, owner->GetSafeHwnd(), nullptr));
}

BOOL CDovoContextMenuManager::LoadState(LPCTSTR lpszProfileName) {
  const CString key = KeyName(lpszProfileName);
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, TRUE);
  if (key.IsEmpty() || !registry.Open(key)) return FALSE;
  for (POSITION position = m_menusByResId.GetStartPosition(); position != nullptr;) {
    UINT uiResId = 0;
    HMENU menu = nullptr;
    m_menusByResId.GetNextAssoc(position, uiResId, menu);
    HMENU shown = ::GetSubMenu(menu, 0);
    CDovoPopupMenuBar items;
    // A menu whose value is absent or unreadable is skipped and the others still load, so TRUE
    // means that the key was opened, not that edits were found.
    if (shown != nullptr && registry.Read(ValueName(uiResId), items)) {
      dovoMenuHash.SaveMenuBar(shown, items, items.GetCount());
    }
  }
  return TRUE;
}

BOOL CDovoContextMenuManager::SaveState(LPCTSTR lpszProfileName) {
  const CString key = KeyName(lpszProfileName);
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, FALSE);
  // Without an application key there is nowhere of ours to write.
  if (key.IsEmpty() || !registry.CreateKey(key)) return FALSE;
  // One failed write does not stop the loop; it only turns the result to FALSE. With no edited
  // menu nothing is written and the result stays TRUE.
  BOOL saved = TRUE;
  for (POSITION position = m_menusByResId.GetStartPosition(); position != nullptr;) {
    UINT uiResId = 0;
    HMENU menu = nullptr;
    m_menusByResId.GetNextAssoc(position, uiResId, menu);
    HMENU shown = ::GetSubMenu(menu, 0);
    // A menu the user never edited keeps no value: it follows its resource.
    CDovoPopupMenuBar items;
    if (shown != nullptr && dovoMenuHash.LoadMenuBar(shown, items)) saved &= registry.Write(ValueName(uiResId), items);
  }
  return saved;
}
