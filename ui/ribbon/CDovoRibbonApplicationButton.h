#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoBaseRibbonElement.h"

class CDovoRibbonBar;

// The round button at the top left of the ribbon that opens the application menu.
class CDovoRibbonApplicationButton : public CDovoBaseRibbonElement {
 public:
  explicit CDovoRibbonApplicationButton(CDovoRibbonBar* pRibbonBar = nullptr) : m_pRibbonBar(pRibbonBar) {}

  CDovoRibbonBar* GetParentRibbonBar() const { return m_pRibbonBar; }

 protected:
  CDovoRibbonBar* m_pRibbonBar;
};
