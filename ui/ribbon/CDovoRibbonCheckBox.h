#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoRibbonButton.h"

// A check mark box followed by its text; a click runs the command, whose
// update handler sets the check: 0 clear, 1 checked, 2 indeterminate.
class CDovoRibbonCheckBox : public CDovoRibbonButton {
  DECLARE_DYNCREATE(CDovoRibbonCheckBox)

 public:
  BOOL CanShowImage() const override { return FALSE; }
  CDovoRibbonCheckBox() = default;
  CDovoRibbonCheckBox(UINT nID, LPCTSTR lpszText) : CDovoRibbonButton(nID, lpszText, -1, -1, FALSE) {}

  // One size in every mode.
  CSize GetRegularSize(CDC* pDC) override { return GetIntermediateSize(pDC); }
  CSize GetCompactSize(CDC* pDC) override { return GetIntermediateSize(pDC); }
  CSize GetIntermediateSize(CDC* pDC) override;
  void OnDraw(CDC* pDC) override;
  BOOL HasMenuImage() const override { return FALSE; }
  BOOL FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) override;

  // The mark in the element's state.
  virtual void OnDrawCheckMark(CDC* pDC, CRect rect);
  // The rect the mark takes in the element.
  CRect GetMarkRect() const;

 protected:
  // Highlighted as the look shows it: under the mouse or focused, and enabled.
  BOOL IsMarkHighlighted() const { return (m_bIsHighlighted || m_bIsFocused) && !m_bIsDisabled; }
  // A press shows the mark as it will be while the pointer stays over it.
  BOOL IsMarkPressed() const { return m_bIsPressed && m_bIsHighlighted; }
};
