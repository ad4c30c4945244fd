#include "ui/ribbon/CDovoRibbonContextCaption.h"

#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"

void CDovoRibbonContextCaption::GetVisibleCategories(std::vector<CDovoRibbonCategory*>& arCategories) const {
  if (m_pRibbonBar == nullptr || m_pRibbonBar->GetSafeHwnd() == nullptr) return;
  for (int index = 0; index < m_pRibbonBar->GetCategoryCount(); ++index) {
    CDovoRibbonCategory* category = m_pRibbonBar->GetCategory(index);
    if (category->IsVisible() && category->m_uiContextID == m_uiContextID) arCategories.push_back(category);
  }
}

void CDovoRibbonContextCaption::OnLButtonUp(CPoint /*point*/) {
  if (m_pRibbonBar == nullptr) return;
  const CDovoRibbonCategory* active = m_pRibbonBar->GetActiveCategory();
  if (active != nullptr && active->m_uiContextID == m_uiContextID && !m_pRibbonBar->IsMinimized()) return;
  for (int index = 0; index < m_pRibbonBar->GetCategoryCount(); ++index) {
    CDovoRibbonCategory* category = m_pRibbonBar->GetCategory(index);
    if (category->m_uiContextID != m_uiContextID) continue;
    // The bar refuses a hidden category; a minimized bar is made to show this one.
    m_pRibbonBar->SetActiveCategory(category, m_pRibbonBar->IsMinimized());
    return;
  }
}
