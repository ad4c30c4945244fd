#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoWnd.h"
#include "ui/menus/CDovoPopupMenuBar.h"

// A popup menu window: its items are the buttons of the popup menu bar it
// holds as a child. A sub-menu's parent button is an item of its parent
// menu; a context menu has no parent button.
class CDovoPopupMenu : public CDovoWnd {
 public:
  // Where the menu opened beside its parent button.
  enum DropDirection { kDropNone = 0, kDropBelow = 1, kDropAbove = 2, kDropRight = 3, kDropLeft = 4 };

  // The bar of the menu's items.
  virtual CDovoPopupMenuBar* GetMenuBar() { return &m_wndMenuBar; }

  // Null past the last item.
  CDovoToolbarMenuButton* GetMenuItem(int index) { return GetMenuBar()->GetItem(index); }
  // Rarely used items stay shown until the menu closes.
  void ShowAllItemsUntilClosed() { m_bShowAllItems = TRUE; }
  BOOL IsShowingAllItems() const { return m_bShowAllItems; }
  // The menu whose item opened this one, or null.
  CDovoPopupMenu* GetParentPopupMenu() const {
    if (m_pParentBtn == nullptr) return nullptr;
    auto* bar = dynamic_cast<CDovoPopupMenuBar*>(m_pParentBtn->m_pWndParent);
    if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return nullptr;
    return dynamic_cast<CDovoPopupMenu*>(CWnd::FromHandlePermanent(::GetParent(bar->GetSafeHwnd())));
  }

  // The popup menu being tracked, or null.
  static CDovoPopupMenu* GetActiveMenu() { return m_pActivePopupMenu; }
  static inline CDovoPopupMenu* m_pActivePopupMenu = nullptr;

  // Menus cast drop shadows.
  static inline BOOL m_bMenuShadows = TRUE;

  // Not owned; null for a context menu.
  CDovoToolbarMenuButton* m_pParentBtn = nullptr;
  DropDirection m_DropDirection = kDropNone;
  // Set while the menu is laid out for showing, before its window is visible.
  BOOL m_bBeingShown = FALSE;
  // Set by owners whose button must not cast the menu's shadow.
  BOOL m_bNoButtonShadow = FALSE;
  // The menu kind: 2 by default, 1 for a toolbar's customize menu, 0 for the
  // menu that lists the frame's toolbars, whose items have two image columns.
  int m_nMenuMode = 2;

 protected:
  BOOL m_bShowAllItems = FALSE;
  // A child window of the menu once both are created.
  CDovoPopupMenuBar m_wndMenuBar;
};
