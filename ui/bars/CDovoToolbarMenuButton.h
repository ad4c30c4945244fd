#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolbarButton.h"

class CDovoPopupMenu;

// A toolbar button that opens a menu; on a popup menu bar it is a menu item.
class CDovoToolbarMenuButton : public CDovoToolbarButton {
 public:
  virtual BOOL IsDroppedDown() const { return m_pPopupMenu != nullptr; }

  // The open menu, null while it is closed; the menu owns itself.
  CDovoPopupMenu* m_pPopupMenu = nullptr;
};
