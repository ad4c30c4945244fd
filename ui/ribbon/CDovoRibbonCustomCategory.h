#pragma once
#include <afxwin.h>

#include <memory>
#include <vector>

#include "ui/ribbon/CDovoRibbonCustomPanel.h"

class CDovoRibbonBar;
class CDovoRibbonCategory;

// A category the user made, with the panels the user put in it.
class CDovoRibbonCustomCategory {
 public:
  CDovoRibbonCustomCategory() = default;
  // The category's key, name and context, and a record of each of its panels.
  explicit CDovoRibbonCustomCategory(const CDovoRibbonCategory& category);

  // The record of the panel with the own key; null for none.
  CDovoRibbonCustomPanel* FindPanel(int nKey);
  // A new category of the bar as the record describes it, with the panels
  // of its records that can still be made; null for a key no panel key can
  // carry.
  std::unique_ptr<CDovoRibbonCategory> CreateCategory(CDovoRibbonBar& ribbonBar) const;

  int m_nKey = 0;
  CString m_strName;
  // 0 for an ordinary category.
  UINT m_uiContextID = 0;
  std::vector<CDovoRibbonCustomPanel> m_arPanels;
};
