#include "ui/ribbon/CDovoRibbonTab.h"

#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"

void CDovoRibbonTab::OnLButtonDown(CPoint point) {
  CDovoBaseRibbonElement::OnLButtonDown(point);
  if (m_pCategory != nullptr && m_pCategory->GetParentRibbonBar() != nullptr) {
    m_pCategory->GetParentRibbonBar()->SetActiveCategory(m_pCategory);
  }
}

void CDovoRibbonTab::OnLButtonDblClk(CPoint /*point*/) {
  if (m_pCategory == nullptr || !m_pCategory->IsActive()) return;
  CDovoRibbonBar* bar = m_pCategory->GetParentRibbonBar();
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return;
  // The second click of the pair that activated the tab is no request to minimize.
  if (::GetTickCount() - m_pCategory->GetActivationTime() < ::GetDoubleClickTime()) return;
  m_pCategory->ShowElements(bar->IsMinimized());
  bar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}
