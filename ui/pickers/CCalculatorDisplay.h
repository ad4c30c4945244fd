#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolbarButton.h"

class CDovoCalculator;

// The calculator's display: its text is what the calculator shows, with an
// "M" at the left while the memory holds a value. The calculator draws it.
class CCalculatorDisplay : public CDovoToolbarButton {
  DECLARE_DYNCREATE(CCalculatorDisplay)

 public:
  explicit CCalculatorDisplay(LPCTSTR lpszText = nullptr);

  void OnChangeParentWnd(CWnd* parent) override;
  void OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* pImages, BOOL bHorz, BOOL bCustomizeMode,
              BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons) override;

  BOOL m_bMemory = FALSE;
  // Not owned; null off a calculator.
  CDovoCalculator* m_pCalculator = nullptr;
};
