#pragma once
#include <afxwin.h>

// The application's service for context menus: shows a menu at a screen
// point for an owner window and answers the command chosen there.
class CDovoContextMenuManager : public CObject {
 public:
  // The chosen command, 0 when the menu closed without one.
  virtual UINT TrackPopupMenu(HMENU menu, int x, int y, CWnd* owner, BOOL rightAlign = FALSE);
};

// The application's manager, null when it has none; not owned by the library.
extern CDovoContextMenuManager* g_pContextMenuManager;
