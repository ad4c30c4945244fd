#pragma once
#include <afxcoll.h>
#include <afxtempl.h>
#include <afxwin.h>

// The application's registry of named context menus: each menu resource it
// is given is loaded once and kept under its name and its resource ID. It
// shows them as library popup menus, whose items the user may have edited
// on the Customize dialog's Menu page, and keeps those edits with the
// workspace's state.
class CDovoContextMenuManager : public CObject {
 public:
  CDovoContextMenuManager() = default;
  // Destroys the menus it loaded.
  ~CDovoContextMenuManager() override;
  CDovoContextMenuManager(const CDovoContextMenuManager&) = delete;
  CDovoContextMenuManager& operator=(const CDovoContextMenuManager&) = delete;

  // Loads the menu resource and keeps it under the name; FALSE when the
  // resource cannot be loaded or the name or the ID is taken.
  BOOL AddMenu(LPCTSTR lpszName, UINT uiMenuResId);
  // Empties the list, then adds every registered name.
  void ListMenuNames(CStringList& names) const;
  // The menu registered under the name, null when none. The resource ID of
  // that menu goes to puiResId (0 when it has none); it is left alone when
  // the name is unknown.
  HMENU FindMenuByName(LPCTSTR lpszName, UINT* puiResId = nullptr) const;

  // Opens the first sub-menu of the menu resource as a popup menu at the
  // screen point, for the window; its commands go to the window with
  // bOwnMessage. FALSE when there is no such menu or no popup came.
  virtual BOOL ShowMenuFromResource(UINT uiMenuResId, int x, int y, CWnd* pWndOwner, BOOL bOwnMessage = FALSE,
                                    BOOL bRightAlign = FALSE);
  // The chosen command, 0 when the menu closed without one.
  virtual UINT TrackPopupMenu(HMENU menu, int x, int y, CWnd* owner, BOOL rightAlign = FALSE);

  // The registered menus' edited items, one value per menu resource in the
  // key "ZAVContextMenuManager" under the path (the application's key when
  // none is given). A value that cannot be read whole leaves that menu as
  // its resource gives it.
  virtual BOOL LoadState(LPCTSTR lpszProfileName = nullptr);
  virtual BOOL SaveState(LPCTSTR lpszProfileName = nullptr);

 private:
  CMap<CString, LPCTSTR, HMENU, HMENU> m_menusByName;
  CMap<UINT, UINT, HMENU, HMENU> m_menusByResId;
};

// The application's manager, null when it has none; not owned by the library.
extern CDovoContextMenuManager* g_pContextMenuManager;
