#include <oleacc.h>

#include "ui/ribbon/CDovoBaseRibbonElement.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"

namespace {

BOOL IsNoCommand(UINT nID) { return nID == 0 || nID == static_cast<UINT>(-1); }

}  // namespace

CDovoBaseRibbonElement* CDovoRibbonBar::FindByID(UINT uiCmdID, BOOL bVisibleOnly, BOOL bExcludeQAT,
                                                 BOOL bNonCustom) const {
  if (IsNoCommand(uiCmdID)) return nullptr;
  const auto matches = [&](CDovoBaseRibbonElement& element) -> CDovoBaseRibbonElement* {
    if (bVisibleOnly && !element.IsVisible()) return nullptr;
    return bNonCustom ? element.FindByIDNonCustom(uiCmdID) : element.FindByID(uiCmdID);
  };
  if (!bExcludeQAT) {
    for (int index = 0; index < m_QAToolbar.GetCount(); ++index) {
      if (CDovoBaseRibbonElement* found = matches(*m_QAToolbar.GetButton(index))) return found;
    }
  }
  if (m_pMainButton != nullptr) {
    if (CDovoBaseRibbonElement* found = matches(*m_pMainButton)) return found;
  }
  if (m_pBackstageCategory != nullptr) {
    if (CDovoBaseRibbonElement* found = m_pBackstageCategory->FindByID(uiCmdID, bVisibleOnly, bNonCustom)) {
      return found;
    }
  }
  for (const auto& category : m_arCategories) {
    if (bVisibleOnly && !category->IsVisible()) continue;
    if (CDovoBaseRibbonElement* found = category->FindByID(uiCmdID, bVisibleOnly, bNonCustom)) return found;
  }
  return nullptr;
}

void CDovoRibbonBar::GetElementsByID(UINT uiCmdID, std::vector<CDovoBaseRibbonElement*>& arElements) const {
  arElements.clear();
  if (m_pMainButton != nullptr) m_pMainButton->GetElementsByID(uiCmdID, arElements);
  if (m_pBackstageCategory != nullptr) m_pBackstageCategory->GetElementsByID(uiCmdID, arElements);
  for (const auto& category : m_arCategories) category->GetElementsByID(uiCmdID, arElements);
  for (int index = 0; index < m_QAToolbar.GetCount(); ++index) {
    m_QAToolbar.GetButton(index)->GetElementsByID(uiCmdID, arElements);
  }
}

CDovoBaseRibbonElement* CDovoRibbonBar::GetDroppedDown() const {
  for (int index = 0; index < m_QAToolbar.GetCount(); ++index) {
    if (CDovoBaseRibbonElement* dropped = m_QAToolbar.GetButton(index)->GetDroppedDown()) return dropped;
  }
  if (m_pMainButton != nullptr && m_pMainButton->IsDroppedDown()) return m_pMainButton;
  return m_pActiveCategory != nullptr ? m_pActiveCategory->GetDroppedDown() : nullptr;
}

BOOL CDovoRibbonBar::SetElementKeys(UINT uiCmdID, LPCTSTR lpszKeys, LPCTSTR lpszMenuKeys) {
  BOOL found = FALSE;
  const auto setIn = [&](const CDovoRibbonCategory& category) {
    for (CDovoBaseRibbonElement* element : category.GetElements()) {
      if (element->GetID() != uiCmdID) continue;
      element->SetKeys(lpszKeys, lpszMenuKeys);
      found = TRUE;
    }
  };
  if (m_pBackstageCategory != nullptr) setIn(*m_pBackstageCategory);
  for (const auto& category : m_arCategories) setIn(*category);
  return found;
}

IAccessible* CDovoRibbonBar::GetAccessibleObjectRef() {
  if (GetSafeHwnd() == nullptr) return nullptr;
  IAccessible* accessible = nullptr;
  if (FAILED(::CreateStdAccessibleObject(GetSafeHwnd(), static_cast<LONG>(OBJID_CLIENT), IID_IAccessible,
                                         reinterpret_cast<void**>(&accessible)))) {
    return nullptr;
  }
  return accessible;
}
