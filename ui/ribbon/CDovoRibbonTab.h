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

 protected:
  CDovoRibbonCategory* m_pCategory;
};
