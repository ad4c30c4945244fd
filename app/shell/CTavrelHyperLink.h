#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoURLLinkButton.h"

// The program's link buttons: in the look's link colours where they read on
// what lies behind them, and in a readable blue where the system's
// hot-tracking colour would not.
class CTavrelHyperLink : public CDovoURLLinkButton {
 protected:
  void OnDrawContent(CDC* pDC, const CRect& rectClient, UINT uiState) override;
};
