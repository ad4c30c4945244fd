#pragma once
#include "ui/bars/CDovoToolBar.h"

// The frame's menu bar: a toolbar of menu buttons.
class CDovoMenuBar : public CDovoToolBar {
 public:
  BOOL IsPlainToolbar() const override { return FALSE; }
  // Options of every menu: menus show the recently used commands first, and
  // expand to all of them after a pause.
  static inline BOOL m_bRecentlyUsedMenus = TRUE;
  static inline BOOL m_bShowAllMenusAfterDelay = TRUE;
  // Menus show every command, rarely used or not.
  static inline BOOL m_bShowAllCommands = FALSE;
};
