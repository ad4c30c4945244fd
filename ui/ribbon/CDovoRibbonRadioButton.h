/*
 * Overrides the mark and the accessible role alone; everything else comes from the check box, and
 * nothing here clears other radio buttons.
 */
#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoRibbonCheckBox.h"

// A check box drawn with a radio mark.
class CDovoRibbonRadioButton : public CDovoRibbonCheckBox {
  DECLARE_DYNCREATE(CDovoRibbonRadioButton)

 public:
  CDovoRibbonRadioButton() = default;
  CDovoRibbonRadioButton(UINT nID, LPCTSTR lpszText) : CDovoRibbonCheckBox(nID, lpszText) {}

  void OnDrawCheckMark(CDC* pDC, CRect rect) override;
  BOOL FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) override;
};
