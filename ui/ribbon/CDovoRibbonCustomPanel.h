#pragma once
#include <afxwin.h>

#include <memory>
#include <vector>

#include "ui/ribbon/CDovoRibbonCustomElement.h"

class CDovoRibbonBar;
class CDovoRibbonCategory;
class CDovoRibbonPanel;

// A panel the user made: a copy of a designed panel (its source panel key)
// or a list of the bar's commands.
class CDovoRibbonCustomPanel {
 public:
  // A panel key that stands for no panel.
  static constexpr UINT kNoPanelKey = 0xFFFFFFFF;

  CDovoRibbonCustomPanel() = default;
  // The panel's name, own key, collapsed button and elements; nIndex is its place in its category.
  CDovoRibbonCustomPanel(const CDovoRibbonPanel& panel, int nIndex);
  // The key the record of the panel carries: the custom key of a panel the
  // user made, the panel ID of a copy of a designed one.
  static int RecordKey(const CDovoRibbonPanel& panel);

  // The record of the command; null for none.
  CDovoRibbonCustomElement* FindElement(UINT uiCmdID);
  // Drops the first record of the command; FALSE for none.
  BOOL RemoveElement(UINT uiCmdID);
  // A new panel of the category: a copy of the designed panel of the source
  // key, null when the bar no longer has it, or else a panel of the bar's
  // elements of the recorded commands.
  std::unique_ptr<CDovoRibbonPanel> CreatePanel(CDovoRibbonBar& ribbonBar, CDovoRibbonCategory& category) const;

  // The command of the button that stands for the panel while it is collapsed.
  UINT m_uiDefaultButtonID = 0;
  int m_nKey = 0;
  UINT m_uiSourcePanelKey = kNoPanelKey;
  CString m_strName;
  int m_nIndex = -1;
  std::vector<CDovoRibbonCustomElement> m_arElements;
};
