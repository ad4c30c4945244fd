#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolbarButton.h"

class CDovoPopupMenu;

// A toolbar button that opens a menu; on a popup menu bar it is a menu item.
class CDovoToolbarMenuButton : public CDovoToolbarButton {
  DECLARE_DYNCREATE(CDovoToolbarMenuButton)

 public:
  ~CDovoToolbarMenuButton() override;
  // A copy takes copies of the source's sub-buttons in place of its own.
  void CopyFrom(const CDovoToolbarButton& source) override;
  virtual BOOL IsDroppedDown() const { return m_pPopupMenu != nullptr; }
  // The open menu's frame meets the button's; a menu bar's system-menu button says no.
  virtual BOOL IsJoinedToMenu() const { return TRUE; }

  // The open menu, null while it is closed; the menu owns itself.
  CDovoPopupMenu* m_pPopupMenu = nullptr;
  // As a menu item: its sub-menu opens flush with this menu, their frames
  // joined where they meet. Off for a new button, kept by a copy.
  BOOL m_bJoinsSubMenu = FALSE;
  // The buttons of the sub-menu, first to last; owned. Empty: no sub-menu.
  CObList m_subButtons;
};
