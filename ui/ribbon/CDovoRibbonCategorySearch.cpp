/*
 * Looks up elements in a category by command, name or visibility. Each search walks the panels
 * and, where it applies, the hidden elements, which the category owns outside its panels. The
 * pointers handed out stay owned by the category or its panels.
 */
#include "ui/ribbon/CDovoRibbonCategory.h"

// Hidden elements are tried first, so one of them wins over a panel element with the same ID.
// bNonCustom affects the panels only.
CDovoBaseRibbonElement* CDovoRibbonCategory::FindByID(UINT uiCmdID, BOOL bSkipHidden, BOOL bNonCustom) const {
  if (!bSkipHidden) {
    for (const auto& element : m_arHiddenElements) {
      if (element->GetID() == uiCmdID) return element.get();
    }
  }
  for (const auto& panel : m_arPanels) {
    if (CDovoBaseRibbonElement* found = panel->FindByID(uiCmdID, bNonCustom)) return found;
  }
  return nullptr;
}

// Results are appended: the list is not cleared, and panel matches come before hidden ones.
void CDovoRibbonCategory::GetElementsByID(UINT uiCmdID, std::vector<CDovoBaseRibbonElement*>& arElements) const {
  for (const auto& panel : m_arPanels) panel->GetElementsByID(uiCmdID, arElements);
  for (const auto& element : m_arHiddenElements) {
    if (element->GetID() == uiCmdID) arElements.push_back(element.get());
  }
}

void CDovoRibbonCategory::GetElementsByName(LPCTSTR lpszName, std::vector<CDovoBaseRibbonElement*>& arElements,
                                            DWORD dwFlags) const {
  for (const auto& panel : m_arPanels) panel->GetElementsByName(lpszName, arElements, dwFlags);
  for (const auto& element : m_arHiddenElements) element->GetElementsByName(lpszName, arElements, dwFlags);
}

void CDovoRibbonCategory::GetVisibleElements(std::vector<CDovoBaseRibbonElement*>& arElements) const {
  for (const auto& panel : m_arPanels) panel->GetVisibleElements(arElements);
}

// With bHiddenOnly set, the panels' items are left out.
void CDovoRibbonCategory::GetItemIDsList(CList<UINT, UINT>& lstItems, BOOL bHiddenOnly) const {
  if (!bHiddenOnly) {
    for (const auto& panel : m_arPanels) panel->GetItemIDsList(lstItems);
  }
  for (const auto& element : m_arHiddenElements) element->GetItemIDsList(lstItems);
}

CDovoRibbonPanel* CDovoRibbonCategory::FindPanelWithElem(const CDovoBaseRibbonElement* pElement) const {
  for (const auto& panel : m_arPanels) {
    if (panel->HasElement(pElement)) return panel.get();
  }
  return nullptr;
}

// Takes ownership; null is ignored. The parent is set before the move, because pElement is empty
// after it.
void CDovoRibbonCategory::AddHidden(std::unique_ptr<CDovoBaseRibbonElement> pElement) {
  if (pElement == nullptr) return;
  pElement->SetParentCategory(this);
  m_arHiddenElements.push_back(std::move(pElement));
}
