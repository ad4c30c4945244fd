#include "ui/ribbon/CDovoRibbonCustomCategory.h"

#include <algorithm>

#include "ui/ribbon/CDovoRibbonCategory.h"

CDovoRibbonCustomCategory::CDovoRibbonCustomCategory(const CDovoRibbonCategory& category)
    : m_nKey(category.m_nKey), m_strName(category.GetName()), m_uiContextID(category.m_uiContextID) {
  for (int index = 0; index < category.GetPanelCount(); ++index) {
    m_arPanels.emplace_back(*category.GetPanel(index), index);
  }
}

CDovoRibbonCustomPanel* CDovoRibbonCustomCategory::FindPanel(int nKey) {
  const auto found = std::find_if(m_arPanels.begin(), m_arPanels.end(),
                                  [nKey](const CDovoRibbonCustomPanel& panel) { return panel.m_nKey == nKey; });
  return found != m_arPanels.end() ? &*found : nullptr;
}
