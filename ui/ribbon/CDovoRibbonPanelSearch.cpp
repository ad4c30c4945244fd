/*
 * Finds and collects the elements of a panel by passing each request on to the elements it holds.
 * The panel's own two buttons, m_btnLaunch and m_btnDefault, are handled apart from m_arElements,
 * and the methods differ in whether they include them. The collecting methods append to the
 * caller's list without clearing it.
 */
#include "ui/ribbon/CDovoRibbonPanel.h"

// The first match wins, with the panel's elements ahead of its two buttons. bNonCustom affects the
// elements alone.
CDovoBaseRibbonElement* CDovoRibbonPanel::FindByID(UINT uiCmdID, BOOL bNonCustom) {
  for (const auto& element : m_arElements) {
    CDovoBaseRibbonElement* found = bNonCustom ? element->FindByIDNonCustom(uiCmdID) : element->FindByID(uiCmdID);
    if (found != nullptr) return found;
  }
  if (CDovoBaseRibbonElement* found = m_btnLaunch.FindByID(uiCmdID)) return found;
  return m_btnDefault.GetID() == uiCmdID ? &m_btnDefault : nullptr;
}

// The panel's own two buttons are not searched, so they count as not held.
BOOL CDovoRibbonPanel::HasElement(const CDovoBaseRibbonElement* pElement) {
  for (const auto& element : m_arElements) {
    if (element->Find(pElement) != nullptr) return TRUE;
  }
  return FALSE;
}

void CDovoRibbonPanel::GetElements(std::vector<CDovoBaseRibbonElement*>& arElements) {
  for (const auto& element : m_arElements) element->GetElements(arElements);
  // A launch button without a command is left out, as is the default button of a main panel.
  if (m_btnLaunch.GetID() != 0) arElements.push_back(&m_btnLaunch);
  if (!IsMainPanel()) arElements.push_back(&m_btnDefault);
}

void CDovoRibbonPanel::GetElementsByID(UINT uiCmdID, std::vector<CDovoBaseRibbonElement*>& arElements) {
  for (const auto& element : m_arElements) element->GetElementsByID(uiCmdID, arElements);
  m_btnDefault.GetElementsByID(uiCmdID, arElements);
  m_btnLaunch.GetElementsByID(uiCmdID, arElements);
}

void CDovoRibbonPanel::GetElementsByName(LPCTSTR lpszName, std::vector<CDovoBaseRibbonElement*>& arElements,
                                         DWORD dwFlags) {
  for (const auto& element : m_arElements) element->GetElementsByName(lpszName, arElements, dwFlags);
  if (IsMainPanel() || IsBackstageViewPanel()) return;
  m_btnDefault.GetElementsByName(lpszName, arElements, dwFlags);
  m_btnLaunch.GetElementsByName(lpszName, arElements, dwFlags);
}

// The launch button's command is not added here.
void CDovoRibbonPanel::GetItemIDsList(CList<UINT, UINT>& lstItems) const {
  for (const auto& element : m_arElements) element->GetItemIDsList(lstItems);
  m_btnDefault.GetItemIDsList(lstItems);
}
