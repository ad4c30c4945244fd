#include "ui/ribbon/CDovoRibbonPanel.h"

#include "ui/ribbon/CDovoRibbonCategory.h"

void CDovoRibbonPanel::Add(std::unique_ptr<CDovoBaseRibbonElement> pElement) {
  if (pElement == nullptr) return;
  pElement->m_pParentPanel = this;
  pElement->m_pParentCategory = m_pParent;
  if (m_pParent != nullptr) pElement->m_pRibbonBar = m_pParent->GetParentRibbonBar();
  m_arElements.push_back(std::move(pElement));
}

CDovoBaseRibbonElement* CDovoRibbonPanel::GetElement(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetCount()) return nullptr;
  return m_arElements[static_cast<size_t>(nIndex)].get();
}
