#include "ui/ribbon/CDovoRibbonCustomCategory.h"

#include <algorithm>

#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonCustomizationData.h"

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

std::unique_ptr<CDovoRibbonCategory> CDovoRibbonCustomCategory::CreateCategory(CDovoRibbonBar& ribbonBar) const {
  // A key no panel key can carry comes from a damaged record: it would take the bar's category keys past that
  // range, and no category made after it could be hidden or moved.
  if (m_nKey < 1 || m_nKey > CDovoRibbonCustomizationData::kLargestCategoryKey) return nullptr;
  auto category = std::make_unique<CDovoRibbonCategory>();
  category->CommonConstruct(&ribbonBar, m_strName, 0, 0, CSize(16, 16), CSize(32, 32));
  category->m_nKey = m_nKey;
  category->m_uiContextID = m_uiContextID;
  // A context's category shows only while its context does.
  category->m_bIsVisible = m_uiContextID == 0;
  category->m_bIsCustom = TRUE;
  if (m_uiContextID != 0) category->m_nContextColor = ribbonBar.GetContextColor(m_uiContextID);
  for (const CDovoRibbonCustomPanel& record : m_arPanels)
    category->AttachPanel(record.CreatePanel(ribbonBar, *category));
  return category;
}
