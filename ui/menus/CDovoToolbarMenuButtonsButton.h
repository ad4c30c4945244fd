#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolbarButton.h"

// One of the window buttons (minimize, restore, close) of the active MDI
// child that the menu bar shows at its end; the menu bar keeps its style.
class CDovoToolbarMenuButtonsButton : public CDovoToolbarButton {
 public:
  // The system command the button sends to the child.
  UINT m_nSystemCommand = 0;
};
