#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoBaseRibbonElement.h"

// One of the two buttons that scroll a category's panels when they do not fit.
class CDovoRibbonCategoryScroll : public CDovoBaseRibbonElement {
 public:
  explicit CDovoRibbonCategoryScroll(BOOL bIsLeft) : m_bIsLeft(bIsLeft) {}

  BOOL IsLeftScroll() const { return m_bIsLeft; }

 protected:
  BOOL m_bIsLeft;
};
