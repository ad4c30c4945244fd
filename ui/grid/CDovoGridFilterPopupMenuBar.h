#pragma once
#include "ui/menus/CDovoPopupMenuBar.h"

// The items bar of a grid column's filter menu: a chosen value item goes to
// the menu as a value, every other item as a command.
class CDovoGridFilterPopupMenuBar : public CDovoPopupMenuBar {
 public:
  BOOL OnSendCommand(CDovoToolbarButton* pButton) override;
};
