#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoRibbonButton.h"

// A caption or a static text: on a panel, in a popup menu, or over a
// gallery's group of items. It cannot be clicked, is never a tab stop and
// is not listed for the customization or found by the search box. A
// multi-line label keeps that wish in the element's always-large flag.
class CDovoRibbonLabel : public CDovoRibbonButton {
  DECLARE_DYNCREATE(CDovoRibbonLabel)

 public:
  CDovoRibbonLabel() = default;
  // The text is kept as given: a line feed in it is no key tip.
  explicit CDovoRibbonLabel(LPCTSTR lpszText, BOOL bIsMultiLine = FALSE);

  // Drawn as a menu caption, bold in the look's caption colours, also outside a menu.
  void SetCaptionLook(BOOL bSet = TRUE) { m_bIsCaptionLook = bSet; }
  BOOL IsCaptionLook() const { return m_bIsCaptionLook || IsMenuMode(); }
  BOOL IsMultiLine() const { return m_bIsAlwaysLarge; }

  BOOL FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) override;
  CSize GetRegularSize(CDC* pDC) override { return GetLabelSize(pDC); }
  CSize GetCompactSize(CDC* pDC) override { return GetLabelSize(pDC); }
  CSize GetIntermediateSize(CDC* pDC) override { return GetLabelSize(pDC); }
  BOOL IsTabStop() const override { return FALSE; }
  BOOL CanBeAddedToQAT() const override { return FALSE; }
  void CopyFrom(const CDovoBaseRibbonElement& src) override;
  int AddToListBox(CDovoRibbonCommandsListBox* /*pWndListBox*/, BOOL /*bDeep*/) override { return -1; }
  CDovoGridRow* AddToTree(CDovoGridCtrl* /*pGrid*/, CDovoGridRow* /*pParentRow*/) override { return nullptr; }
  void OnDraw(CDC* pDC) override;
  void OnCalcTextSize(CDC* pDC) override;
  void GetElementsByName(LPCTSTR /*lpszName*/, std::vector<CDovoBaseRibbonElement*>& /*arElements*/,
                         DWORD /*dwFlags*/ = 0) override {}
  void OnLButtonUp(CPoint /*point*/) override {}

 protected:
  CSize GetLabelSize(CDC* pDC);
  // Wraps a multi-line text to at most two large images high; nothing without large images.
  void WrapToLargeImages(CDC* pDC, int nImageHeight);

  BOOL m_bIsCaptionLook = FALSE;
};
