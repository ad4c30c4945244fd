#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoRibbonButton.h"

// A check item of the status bar's customize items: its text is the label
// of the status bar element its data points at, its check the element's
// visible flag, and a click shows or hides that element at once.
class CDovoRibbonStatusBarCustomizeButton : public CDovoRibbonButton {
  DECLARE_DYNCREATE(CDovoRibbonStatusBarCustomizeButton)

 public:
  CDovoRibbonStatusBarCustomizeButton() = default;

  // The element the item shows and hides; null for none.
  CDovoBaseRibbonElement* GetLinkedElement() const { return reinterpret_cast<CDovoBaseRibbonElement*>(m_dwData); }
  // The element's text as the item's right-hand column shows it: a long one is cut to its first 49 characters.
  CString GetShownElementText() const;

  CSize GetIntermediateSize(CDC* pDC) override;
  void OnDraw(CDC* pDC) override;
  void OnClick(CPoint point) override;
};
