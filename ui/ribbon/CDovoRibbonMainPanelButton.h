#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoRibbonButton.h"

// A button of the application menu's bottom row, drawn in the look's own
// way while it stands in that menu.
class CDovoRibbonMainPanelButton : public CDovoRibbonButton {
  DECLARE_DYNCREATE(CDovoRibbonMainPanelButton)

 public:
  CDovoRibbonMainPanelButton() = default;
  CDovoRibbonMainPanelButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex = -1)
      : CDovoRibbonButton(nID, lpszText, nSmallImageIndex) {}

  COLORREF OnFillBackground(CDC* pDC) override;
  void OnDrawBorder(CDC* pDC) override;

 private:
  BOOL InMainPanel() const;
};
