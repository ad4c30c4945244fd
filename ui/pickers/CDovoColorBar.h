#pragma once
#include <afxwin.h>

#include "ui/menus/CDovoPopupMenuBar.h"

// The colour picker's bar of colour buttons, in a popup or standing alone.
class CDovoColorBar : public CDovoPopupMenuBar {
 public:
  // Cleared for the popup of a colour button, which is drawn as a menu.
  BOOL m_bStandalone = TRUE;
};
