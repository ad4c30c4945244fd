#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoButton.h"

// A scroll button of the page window, drawn like a page button beside it.
class CDovoOutlookSrcrollButton : public CDovoButton {
 protected:
  void OnFillBackground(CDC* pDC, const CRect& rectClient) override;
  void OnDrawBorder(CDC* pDC, CRect& rectClient, UINT uiState) override;
};
