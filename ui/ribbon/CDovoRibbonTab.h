#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoBaseRibbonElement.h"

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

  // The look paints the tab; the name is centred with at least 4 pixels each side.
  void OnDraw(CDC* pDC) override;
  // Makes the category the ribbon's active one.
  void OnLButtonDown(CPoint point) override;
  // The active tab minimizes or restores the ribbon, but not on the click that activated it.
  void OnLButtonDblClk(CPoint point) override;

 protected:
  CDovoRibbonCategory* m_pCategory;
};
