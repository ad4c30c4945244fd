/*
 * Wraps a Win32 menu handle in an object, mostly as thin inline calls that pass m_hMenu and return
 * the system's result unchanged. An object starts empty and gets its menu through Attach, directly
 * or by way of the create and load methods; Detach gives the menu up and DestroyMenu ends it. The
 * static lookups go the other way, from a handle to an object.
 */
#pragma once
#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"

// Used only through pointers here, so declarations are enough and the full headers stay out.
class CBitmap;
class CWnd;

// A menu. The object owns its menu and destroys it when it goes, unless the
// menu was detached; a menu set into a window belongs to that window, so
// detach it first. Menus nobody wrapped are reached through temporary
// objects that live until the thread is next idle.
class CMenu : public CObject {
  DECLARE_DYNCREATE(CMenu)

 public:
  // Null while the object holds no menu. Change it through Attach and Detach: a direct write
  // bypasses the handle map.
  HMENU m_hMenu;

  CMenu() : m_hMenu(nullptr) {}
  ~CMenu() override;

  // Lets the object stand in for a handle in system calls; ownership stays with the object.
  operator HMENU() const { return GetSafeHmenu(); }
  HMENU GetSafeHmenu() const { return AfxGetSafeHmenu(this); }
  static HMENU AFXAPI AfxGetSafeHmenu(const CMenu* pMenu);
  // Compares handles, not objects, so two empty objects are equal.
  BOOL operator==(const CMenu& menu) const { return menu.m_hMenu == m_hMenu; }
  BOOL operator!=(const CMenu& menu) const { return menu.m_hMenu != m_hMenu; }

  // The result may be a temporary object, so don't store it; keep the HMENU and ask again.
  static CMenu* PASCAL FromHandle(HMENU hMenu);
  static CMenu* PASCAL FromHandlePermanent(HMENU hMenu);
  // Ends the temporary objects, and with them pointers obtained from FromHandle or GetSubMenu that
  // refer to one.
  static void PASCAL DeleteTempMap();
  // Objects in this thread's map, permanent and temporary.
  static size_t PASCAL GetHandleMapCount();
  // The permanent object of the menu, or of one of its submenus, that has
  // an item with the id; NULL when there is none.
  static CMenu* PASCAL FindPermanentMenuOfItem(HMENU hMenu, UINT nID);
  // On success the object owns the menu and its destructor will destroy it. Fails if the object
  // already holds one.
  BOOL Attach(HMENU hMenu);
  // The caller becomes responsible for the returned menu; the object is empty and can be attached
  // again.
  HMENU Detach();

  BOOL CreateMenu() { return Attach(::CreateMenu()); }
  BOOL CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
  BOOL LoadMenu(LPCTSTR lpszResourceName);
  // The number travels inside the pointer value, so the string overload serves both kinds of
  // resource name.
  BOOL LoadMenu(UINT nIDResource) { return LoadMenu(MAKEINTRESOURCE(nIDResource)); }
  BOOL LoadMenuIndirect(const void* lpMenuTemplate) { return Attach(::LoadMenuIndirect(lpMenuTemplate)); }
  BOOL DestroyMenu();

  BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr) {
    return ::AppendMenu(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
  }
  BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const CBitmap* pBmp);
  BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr) {
    return ::InsertMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
  }
  BOOL InsertMenuItem(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos = FALSE) {
    return ::InsertMenuItem(m_hMenu, uItem, fByPos, lpMenuItemInfo);
  }
  BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr) {
    return ::ModifyMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
  }
  // Takes the item out but leaves its submenu alive, for reuse or for the caller to destroy;
  // DeleteMenu destroys the submenu as well.
  BOOL RemoveMenu(UINT nPosition, UINT nFlags) { return ::RemoveMenu(m_hMenu, nPosition, nFlags); }
  BOOL DeleteMenu(UINT nPosition, UINT nFlags) { return ::DeleteMenu(m_hMenu, nPosition, nFlags); }

  // Returns the item's previous check state, or -1 cast to UINT if there is no such item.
  UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck) { return ::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck); }
  BOOL CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags) {
    return ::CheckMenuRadioItem(m_hMenu, nIDFirst, nIDLast, nIDItem, nFlags);
  }
  UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable) { return ::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable); }
  int GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
  // An item that opens a submenu has no command id and gives -1 cast to UINT.
  UINT GetMenuItemID(int nPos) const { return ::GetMenuItemID(m_hMenu, nPos); }
  UINT GetMenuState(UINT nID, UINT nFlags) const { return ::GetMenuState(m_hMenu, nID, nFlags); }
  // nMaxCount includes the terminating null, and longer text is cut; the CString overload sizes
  // its own buffer.
  int GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const {
    return ::GetMenuString(m_hMenu, nIDItem, lpString, nMaxCount, nFlags);
  }
  int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
  // The caller must set cbSize and fMask in the structure beforehand, as they tell the system what
  // to fill in.
  BOOL GetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos = FALSE) {
    return ::GetMenuItemInfo(m_hMenu, uItem, fByPos, lpMenuItemInfo);
  }
  BOOL SetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos = FALSE) {
    return ::SetMenuItemInfo(m_hMenu, uItem, fByPos, lpMenuItemInfo);
  }
  // The submenu still belongs to this menu, so the returned object must not be used to destroy it.
  CMenu* GetSubMenu(int nPos) const { return FromHandle(::GetSubMenu(m_hMenu, nPos)); }
  BOOL SetMenuItemBitmaps(UINT nPosition, UINT nFlags, const CBitmap* pBmpUnchecked, const CBitmap* pBmpChecked);
  BOOL SetDefaultItem(UINT uItem, BOOL fByPos = FALSE) { return ::SetMenuDefaultItem(m_hMenu, uItem, fByPos); }
  // The system call takes the last two arguments in the opposite order.
  UINT GetDefaultItem(UINT gmdiFlags, BOOL fByPos = FALSE) { return ::GetMenuDefaultItem(m_hMenu, fByPos, gmdiFlags); }
  BOOL SetMenuContextHelpId(DWORD dwContextHelpId) { return ::SetMenuContextHelpId(m_hMenu, dwContextHelpId); }
  DWORD GetMenuContextHelpId() const { return ::GetMenuContextHelpId(m_hMenu); }

  BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = nullptr);
  BOOL TrackPopupMenuEx(UINT fuFlags, int x, int y, CWnd* pWnd, LPTPMPARAMS lptpm);

  // Owner-drawn items of this menu.
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
  virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
};
