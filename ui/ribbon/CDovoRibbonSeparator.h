#pragma once
#include "ui/ribbon/CDovoBaseRibbonElement.h"

// A line between the elements of a panel, a popup menu or a status bar.
class CDovoRibbonSeparator : public CDovoBaseRibbonElement {
 public:
  // A horizontal line across a menu, else a vertical one between elements.
  explicit CDovoRibbonSeparator(BOOL bIsHorizontal = FALSE) : m_bIsHorizontal(bIsHorizontal) {}
  BOOL IsHorizontal() const { return m_bIsHorizontal; }

 protected:
  BOOL m_bIsHorizontal;
};
