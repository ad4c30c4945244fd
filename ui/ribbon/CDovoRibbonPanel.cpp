#include "ui/ribbon/CDovoRibbonPanel.h"

#include "ui/ribbon/CDovoRibbonCategory.h"

void CDovoRibbonPanel::Add(std::unique_ptr<CDovoBaseRibbonElement> pElement) {
  if (pElement == nullptr) return;
  pElement->m_pParentPanel = this;
  pElement->m_bIsStretchInPanel = FALSE;
  pElement->SetParentCategory(m_pParent);
  if (m_pParent != nullptr) pElement->SetParentRibbonBar(m_pParent->GetParentRibbonBar());
  m_arElements.push_back(std::move(pElement));
}

CDovoBaseRibbonElement* CDovoRibbonPanel::GetElement(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetCount()) return nullptr;
  return m_arElements[static_cast<size_t>(nIndex)].get();
}

CDovoBaseRibbonElement* CDovoRibbonPanel::GetDroppedDown() const {
  for (const auto& element : m_arElements) {
    if (CDovoBaseRibbonElement* dropped = element->GetDroppedDown()) return dropped;
  }
  return nullptr;
}
