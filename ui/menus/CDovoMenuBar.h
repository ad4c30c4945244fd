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

  // Where the menu of the button opens while the bar floats in wrapped rows:
  // 3 (right) when the button ends its row, else 1 (below) when it follows
  // another in a later row, 2 (above) when it follows another in the first
  // row, 4 (left) when it starts its row; -1 when the bar is docked, has no
  // wrapped row, or does not hold the button.
  int GetFloatPopupDirection(const CDovoToolbarButton* pButton) const;
};
