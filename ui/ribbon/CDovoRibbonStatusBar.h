#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoBaseRibbonElement.h"
#include "ui/ribbon/CDovoRibbonBar.h"

// The status bar made of ribbon elements; its right part can be an extended area.
class CDovoRibbonStatusBar : public CDovoRibbonBar {
 public:
  // The status bar never takes the frame's caption.
  CDovoRibbonStatusBar() : CDovoRibbonBar(FALSE) {}

  // Fills rect with the extended area, in client coordinates; FALSE when there is none.
  virtual BOOL GetExtendedArea(CRect& rect) const {
    rect.SetRectEmpty();
    return FALSE;
  }

  // TRUE for an element laid out in the extended area.
  BOOL IsExtendedElement(const CDovoBaseRibbonElement* pElement) const {
    CRect area;
    return pElement != nullptr && GetExtendedArea(area) && area.PtInRect(pElement->GetRect().CenterPoint());
  }

  // One row of text, and the frame's bottom border while the bar covers it.
  CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

  // TRUE when the status bar itself covers the frame's bottom border.
  BOOL m_bBottomFrame = FALSE;
};
