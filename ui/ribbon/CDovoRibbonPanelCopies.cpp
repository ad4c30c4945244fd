/*
 * Copies ribbon panels and applies user customization to them. CreateCustomCopy makes a new panel
 * through its runtime class, lets CopyFrom clone the settings and elements, then ties the result
 * to the given category. Copies keep a pointer to the panel or element they came from, so the
 * source has to outlive any use of that link.
 */
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/ribbon/CDovoRibbonCustomPanel.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

IMPLEMENT_DYNCREATE(CDovoRibbonPanel, CDovoBaseAccessibleObject)

void CDovoRibbonPanel::CopyFrom(const CDovoRibbonPanel& src) {
  // Scalar settings are overwritten, whereas widths and elements are appended to what the target
  // already holds.
  m_strName = src.m_strName;
  m_sizePadding = src.m_sizePadding;
  m_nID = src.m_nID;
  m_nCustomKey = src.m_nCustomKey;
  m_bIsUserCreated = src.m_bIsUserCreated;
  m_bIsNew = src.m_bIsNew;
  m_pParent = src.m_pParent;
  m_nXMargin = src.m_nXMargin;
  m_nYMargin = src.m_nYMargin;
  m_bShowCaption = src.m_bShowCaption;
  m_bAlignByColumn = src.m_bAlignByColumn;
  m_bCenterColumnVert = src.m_bCenterColumnVert;
  m_bJustifyColumns = src.m_bJustifyColumns;
  m_nMaxRows = src.m_nMaxRows;
  m_bNeverCollapse = src.m_bNeverCollapse;
  m_bAlwaysCollapsed = src.m_bAlwaysCollapsed;
  m_arWidths.insert(m_arWidths.end(), src.m_arWidths.begin(), src.m_arWidths.end());
  for (const auto& element : src.m_arElements) {
    CRuntimeClass* runtimeClass = element->GetRuntimeClass();
    // The runtime class gives the copy the element's own dynamic type; a class that cannot create
    // objects yields null and is left out.
    auto* copy = static_cast<CDovoBaseRibbonElement*>(runtimeClass->CreateObject());
    if (copy == nullptr) continue;
    copy->CopyFrom(*element);
    copy->SetOriginal(element.get());
    copy->m_pParentPanel = this;
    m_arElements.emplace_back(copy);
  }
  m_btnLaunch.CopyFrom(src.m_btnLaunch);
  m_btnLaunch.SetOriginal(const_cast<CDovoRibbonLaunchButton*>(&src.m_btnLaunch));
}

CDovoRibbonPanel* CDovoRibbonPanel::CreateCustomCopy(CDovoRibbonCategory* pCategory) {
  auto* copy = static_cast<CDovoRibbonPanel*>(GetRuntimeClass()->CreateObject());
  if (copy == nullptr) return nullptr;
  copy->CopyFrom(*this);
  // CopyFrom has just brought over the source's flag and parent, so these are set after it.
  copy->m_bIsUserCreated = FALSE;
  copy->m_pSourcePanel = this;
  copy->m_pParent = pCategory;
  const CDovoUserToolsManager* tools = CDovoUserToolsManager::s_instance;
  // Runs backward because Remove shifts the elements behind the removed one. Commands in the user
  // tools range, both ends included, are dropped from the copy.
  for (int index = copy->GetCount() - 1; index >= 0; --index) {
    CDovoBaseRibbonElement* element = copy->GetElement(index);
    if (tools != nullptr && element->GetID() >= tools->GetFirstToolCmd() &&
        element->GetID() <= tools->GetLastToolCmd()) {
      copy->Remove(index, TRUE);
    } else {
      element->SetParentCategory(pCategory);
    }
  }
  copy->m_btnLaunch.SetParentCategory(pCategory);
  return copy;
}

// Settles the elements still marked new: with bKeep they become ordinary ones, otherwise they are
// removed, again from the back so that the remaining indexes stay valid.
void CDovoRibbonPanel::ResolveCustomItems(BOOL bKeep) {
  for (int index = GetCount() - 1; index >= 0; --index) {
    CDovoBaseRibbonElement* element = m_arElements[static_cast<size_t>(index)].get();
    if (!element->m_bIsNew) continue;
    if (bKeep) {
      element->m_bIsNew = FALSE;
    } else {
      Remove(index);
    }
  }
}

void CDovoRibbonPanel::ApplyCustomization(const CDovoRibbonBar& ribbonBar, const CDovoRibbonCustomPanel& customPanel) {
  // Only a user-created panel is rebuilt from the stored list; for others the elements stay as
  // they are.
  if (!m_bIsUserCreated) return;
  RemoveAll();
  for (const CDovoRibbonCustomElement& item : customPanel.m_arElements) {
    std::unique_ptr<CDovoBaseRibbonElement> element(item.CreateElement(ribbonBar));
    if (element != nullptr) Add(std::move(element));
  }
}
