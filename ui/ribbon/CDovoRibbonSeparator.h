#pragma once
#include "ui/ribbon/CDovoBaseRibbonElement.h"

// A line between the elements of a panel, a popup menu, the quick access
// toolbar or a status bar, and the "<Separator>" entry of the
// customization's list.
class CDovoRibbonSeparator : public CDovoBaseRibbonElement {
  DECLARE_DYNCREATE(CDovoRibbonSeparator)

 public:
  // A horizontal line across a menu, else a vertical one between elements.
  explicit CDovoRibbonSeparator(BOOL bIsHorizontal = FALSE) : m_bIsHorizontal(bIsHorizontal) {}
  BOOL IsHorizontal() const { return m_bIsHorizontal; }

  // 4 x 4 in every size mode.
  CSize GetRegularSize(CDC* pDC) override;
  BOOL IsSeparator() const override { return TRUE; }
  BOOL IsTabStop() const override { return FALSE; }
  void CopyFrom(const CDovoBaseRibbonElement& src) override;
  // A blank and the ribbon's separator label.
  int AddToListBox(CDovoRibbonCommandsListBox* pWndListBox, BOOL bDeep) override;
  void OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL bIsSelected,
                    BOOL bHighlighted) override;
  void OnDraw(CDC* pDC) override;
  // Among a button's sub-items the line runs across the menu.
  void OnAddToParentButton(CDovoBaseRibbonElement* pButton) override;

 protected:
  BOOL m_bIsHorizontal;

 private:
  void DrawOnQuickAccessToolbar(CDC* pDC) const;
  void DrawLine(CDC* pDC);
};
