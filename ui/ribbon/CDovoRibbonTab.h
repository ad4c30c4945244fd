#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoBaseRibbonElement.h"

class CDovoRibbonBar;
class CDovoRibbonCategory;

// The tab of a category in the ribbon's tab row.
class CDovoRibbonTab : public CDovoBaseRibbonElement {
 public:
  explicit CDovoRibbonTab(CDovoRibbonCategory* pCategory) : m_pCategory(pCategory) {}

  CDovoRibbonCategory* GetParentCategory() const { return m_pCategory; }
  // The category's popup of a minimized ribbon is open.
  BOOL IsPopupShown() const { return m_bIsPopupShown; }

  BOOL m_bIsPopupShown = FALSE;
  // A selected active tab takes the highlight colour instead of its context colour.
  BOOL m_bIsSelected = FALSE;
  // Set by the bar's layout: the width the name needs, and whether the tab got less.
  BOOL m_bIsTruncated = FALSE;
  int m_nFullWidth = 0;

  // The name, while the tab is too narrow to show it whole.
  CString GetToolTipText() const override;
  // Centred under the name, reaching 2 pixels into the tab's bottom.
  CRect GetKeyTipRect(CDC* pDC, BOOL bIsMenu) override;
  // Its key tip opens the category, and the category's key tips when the panels show.
  BOOL OnKey(BOOL bIsMenuKey) override;
  // Its tooltip belongs to the bar, never below it.
  BOOL IsWithoutParentBar() const override { return FALSE; }
  void CopyFrom(const CDovoBaseRibbonElement& src) override;
  BOOL FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) override;
  // Opens the minimized ribbon's popup by a click on the tab, else activates the category.
  BOOL DoAccessibleDefaultAction() override;
  HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
  HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
  // Its parent is the bar's tabs group; it moves to the tabs beside it there.
  HRESULT get_accParent(IDispatch** ppdispParent) override;
  HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
  // Only the tab itself has a location; children answer without one.
  HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;

  // The look paints the tab; the name is centred with at least 4 pixels each side.
  void OnDraw(CDC* pDC) override;
  // The look paints beyond the tab's rect, so the redrawn area reaches 10 pixels past it.
  void Redraw() override;
  // Makes the category the ribbon's active one.
  void OnLButtonDown(CPoint point) override;
  // The active tab minimizes or restores the ribbon, but not on the click that activated it.
  void OnLButtonDblClk(CPoint point) override;

 protected:
  // The category's ribbon bar once it has a window; null before.
  CDovoRibbonBar* GetBarWindow() const;

  CDovoRibbonCategory* m_pCategory;
};
