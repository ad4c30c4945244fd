#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoRibbonButton.h"

// The small button at the right of a panel's caption that opens the panel's
// dialog.
class CDovoRibbonLaunchButton : public CDovoRibbonButton {
 public:
  // The command it sends; 0 while the panel has no dialog to open.
  UINT m_nID = 0;
};
