#pragma once
#include <afxwin.h>

#include "ui/menus/CDovoPopupMenuBar.h"

// The bar of a ribbon popup: a category, a panel, the application menu or a floaty.
class CDovoRibbonPanelMenuBar : public CDovoPopupMenuBar {
 public:
  // Its elements are laid out as menu items.
  BOOL m_bIsMenuMode = FALSE;
};
