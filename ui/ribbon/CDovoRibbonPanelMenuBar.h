#pragma once
#include "ui/menus/CDovoPopupMenuBar.h"

class CDovoRibbonBar;

// The bar of a ribbon popup. What the popup shows decides the look of its
// border.
class CDovoRibbonPanelMenuBar : public CDovoPopupMenuBar {
 public:
  // Its elements are laid out as menu items.
  BOOL m_bIsMenuMode = FALSE;
  BOOL IsMainPanel() const { return m_bMainPanel; }
  // The ribbon the popup opened from, through any popups between.
  CDovoRibbonBar* GetTopLevelRibbonBar() const { return m_pTopLevelRibbonBar; }

  // The application menu.
  BOOL m_bMainPanel = FALSE;
  // A category of the minimized ribbon.
  BOOL m_bCategoryPopup = FALSE;
  // A collapsed panel.
  BOOL m_bPanelPopup = FALSE;
  // The quick access toolbar's elements that do not fit on it.
  BOOL m_bQATPopup = FALSE;
  // The floating mini toolbar.
  BOOL m_bFloaty = FALSE;
  // The customize menu of the quick access toolbar or, with m_bStatusBarMenu, of the status bar.
  BOOL m_bCustomizeMenu = FALSE;
  BOOL m_bStatusBarMenu = FALSE;
  CDovoRibbonBar* m_pTopLevelRibbonBar = nullptr;
};
