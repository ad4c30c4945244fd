#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoRibbonButton.h"

// The small button at the right of a panel's caption that opens the panel's
// dialog; its command is 0 while the panel has no dialog to open, and then
// it takes no room. Outside a panel it is an ordinary button.
class CDovoRibbonLaunchButton : public CDovoRibbonButton {
 public:
  // The panel places it: it asks no room of its own there.
  CSize GetRegularSize(CDC* pDC) override;
  void OnDraw(CDC* pDC) override;
  // Inside a panel the tip hangs below the panel's bottom right corner.
  CRect GetKeyTipRect(CDC* pDC, BOOL bIsMenu) override;
  // A plain button that shows the tooltip as its text when it has none.
  CDovoBaseRibbonElement* CreateCustomCopy() override;
  BOOL FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) override;
};
