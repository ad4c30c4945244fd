#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolbarButton.h"
#include "ui/pickers/DovoCalculatorKeys.h"

class CDovoCalculator;

// One key of a calculator: what it is called, which keyboard codes press it
// and which of the calculator's key images it shows. The calculator draws it.
class CCalculatorButton : public CDovoToolbarButton {
  DECLARE_DYNCREATE(CCalculatorButton)

 public:
  CCalculatorButton() = default;
  explicit CCalculatorButton(const DovoCalculatorKeyDef& key);

  // Placed on a calculator, the key is drawn by it.
  void OnChangeParentWnd(CWnd* parent) override;
  void OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* pImages, BOOL bHorz, BOOL bCustomizeMode,
              BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons) override;

  // The key as the key table describes it.
  DovoCalculatorKeyDef GetKeyDef() const;

  // 0 to 9 on a digit key, -1 elsewhere.
  short m_nDigit = -1;
  UINT m_nKeyId = 0;
  UINT m_nFirstCode = 0;
  UINT m_nSecondCode = 0;
  // Not owned; null off a calculator.
  CDovoCalculator* m_pCalculator = nullptr;
  // The codes are virtual keys rather than characters.
  BOOL m_bVirtualKey = FALSE;
  BOOL m_bNeedsCtrl = FALSE;
  // Made from one of the owner's texts.
  BOOL m_bExtraText = FALSE;
  // Into the calculator's key images; -1 draws the label.
  int m_nKeyImage = -1;
};
