/*
 * Looks up the ribbon's elements by command id, name or state across the places that hold them:
 * the main button, the quick access toolbar, the application menu and backstage categories, the
 * caption, the tabs' categories and the elements beside the tabs. Single lookups return the first
 * match, so their search order decides between elements that share an id. The collecting methods
 * empty the caller's vector and then let each container add to it. The pointers handed out stay
 * owned by the ribbon.
 */
#include <oleacc.h>

#include "ui/ribbon/CDovoBaseRibbonElement.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonFloaty.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

namespace {

// FindByID turns both values down before it searches, so neither can match an element.
BOOL IsNoCommand(UINT nID) { return nID == 0 || nID == static_cast<UINT>(-1); }

}  // namespace

// Several elements may carry one id, for example a toolbar copy and its original in a category.
// The toolbar is asked first, so its copy wins unless bExcludeQAT is set. Returns null when
// nothing matches.
CDovoBaseRibbonElement* CDovoRibbonBar::FindByID(UINT uiCmdID, BOOL bVisibleOnly, BOOL bExcludeQAT,
                                                 BOOL bNonCustom) const {
  if (IsNoCommand(uiCmdID)) return nullptr;
  if (!bExcludeQAT) {
    for (int index = 0; index < m_QAToolbar.GetCount(); ++index) {
      CDovoBaseRibbonElement& element = *m_QAToolbar.GetButton(index);
      if (bVisibleOnly && !element.IsVisible()) continue;
      CDovoBaseRibbonElement* found = bNonCustom ? element.FindByIDNonCustom(uiCmdID) : element.FindByID(uiCmdID);
      if (found != nullptr) return found;
    }
  }
  for (const CDovoRibbonCategory* category : {m_pMainCategory.get(), m_pBackstageCategory.get()}) {
    if (category == nullptr) continue;
    if (CDovoBaseRibbonElement* found = category->FindByID(uiCmdID, bVisibleOnly, bNonCustom)) return found;
  }
  for (const auto& element : m_arCaptionElements) {
    // A caption element the layout left out has no rectangle.
    if (bVisibleOnly && element->GetRect().IsRectEmpty()) continue;
    CDovoBaseRibbonElement* found = bNonCustom ? element->FindByIDNonCustom(uiCmdID) : element->FindByID(uiCmdID);
    if (found != nullptr) return found;
  }
  for (const auto& category : m_arCategories) {
    // A category can be hidden by its own flag or by the user's customization; either one takes it
    // out of a visible-only search.
    if (bVisibleOnly && (!category->IsVisible() || m_CustomizationData.IsCategoryHidden(*category))) continue;
    if (CDovoBaseRibbonElement* found = category->FindByID(uiCmdID, bVisibleOnly, bNonCustom)) return found;
  }
  auto& tabElements = const_cast<CDovoRibbonButtonsGroup&>(m_TabElements);
  return bNonCustom ? tabElements.FindByIDNonCustom(uiCmdID) : tabElements.FindByID(uiCmdID);
}

// Unlike FindByID this gathers the matches from every category, shown or not, and does not turn
// down the ids 0 and -1. Caption elements are not searched.
void CDovoRibbonBar::GetElementsByID(UINT uiCmdID, std::vector<CDovoBaseRibbonElement*>& arElements,
                                     BOOL bIncludeFloaty) const {
  arElements.clear();
  if (m_pMainCategory != nullptr) m_pMainCategory->GetElementsByID(uiCmdID, arElements);
  if (m_pBackstageCategory != nullptr) m_pBackstageCategory->GetElementsByID(uiCmdID, arElements);
  for (const auto& category : m_arCategories) category->GetElementsByID(uiCmdID, arElements);
  for (int index = 0; index < m_QAToolbar.GetCount(); ++index) {
    m_QAToolbar.GetButton(index)->GetElementsByID(uiCmdID, arElements);
  }
  const_cast<CDovoRibbonButtonsGroup&>(m_TabElements).GetElementsByID(uiCmdID, arElements);
  CDovoRibbonFloaty* floaty = CDovoRibbonFloaty::GetCurrent();
  // The floaty is a window apart from the bar, so its panel is asked only on request and while
  // that window exists.
  if (bIncludeFloaty && floaty != nullptr && floaty->GetSafeHwnd() != nullptr) {
    floaty->GetRibbonBar()->GetPanel()->GetElementsByID(uiCmdID, arElements);
  }
}

void CDovoRibbonBar::GetVisibleElements(std::vector<CDovoBaseRibbonElement*>& arElements) const {
  arElements.clear();
  if (m_pMainButton != nullptr) m_pMainButton->GetVisibleElements(arElements);
  const_cast<CDovoRibbonQuickAccessToolbar&>(m_QAToolbar).GetVisibleElements(arElements);
  for (const auto& category : m_arCategories) {
    // A tab without a rectangle was given no place by the layout.
    if (!category->GetTab().GetRect().IsRectEmpty()) arElements.push_back(&category->GetTab());
  }
  const_cast<CDovoRibbonButtonsGroup&>(m_TabElements).GetVisibleElements(arElements);
  // A minimized bar has no room for the active category's panels, so their elements do not count
  // as visible.
  if (m_pActiveCategory != nullptr && !IsMinimized()) m_pActiveCategory->GetVisibleElements(arElements);
}

// The quick access toolbar is not searched, so a command copied there is not reported a second
// time.
void CDovoRibbonBar::GetElementsByName(LPCTSTR lpszName, std::vector<CDovoBaseRibbonElement*>& arElements,
                                       DWORD dwFlags) const {
  arElements.clear();
  if (m_pMainCategory != nullptr) m_pMainCategory->GetElementsByName(lpszName, arElements, dwFlags);
  if (m_pBackstageCategory != nullptr) m_pBackstageCategory->GetElementsByName(lpszName, arElements, dwFlags);
  for (const auto& category : m_arCategories) category->GetElementsByName(lpszName, arElements, dwFlags);
  const_cast<CDovoRibbonButtonsGroup&>(m_TabElements).GetElementsByName(lpszName, arElements, dwFlags);
}

// Asks the places in a fixed order and returns the first open element, or null when none is open.
CDovoBaseRibbonElement* CDovoRibbonBar::GetDroppedDown() const {
  if (m_pMainButton != nullptr && m_pMainButton->IsDroppedDown()) return m_pMainButton;
  for (const auto& element : m_arCaptionElements) {
    if (element->IsDroppedDown()) return element.get();
  }
  if (CDovoBaseRibbonElement* dropped = const_cast<CDovoRibbonQuickAccessToolbar&>(m_QAToolbar).GetDroppedDown()) {
    return dropped;
  }
  if (CDovoBaseRibbonElement* dropped = const_cast<CDovoRibbonButtonsGroup&>(m_TabElements).GetDroppedDown()) {
    return dropped;
  }
  if (m_pActiveCategory == nullptr) return nullptr;
  // A minimized ribbon shows the category in a popup its tab opened.
  if (IsMinimized() && m_pActiveCategory->GetTab().IsDroppedDown()) return &m_pActiveCategory->GetTab();
  return m_pActiveCategory->GetDroppedDown();
}

// Gives the same keys to every element found with the id and returns FALSE when there is none.
// Toolbar copies are not among the elements searched.
BOOL CDovoRibbonBar::SetElementKeys(UINT uiCmdID, LPCTSTR lpszKeys, LPCTSTR lpszMenuKeys) {
  std::vector<CDovoBaseRibbonElement*> elements;
  const auto collect = [&](const CDovoRibbonCategory* category) {
    if (category == nullptr) return;
    for (CDovoBaseRibbonElement* element : category->GetElements()) {
      if (element->GetID() == uiCmdID) elements.push_back(element);
    }
  };
  collect(m_pMainCategory.get());
  collect(m_pBackstageCategory.get());
  for (const auto& category : m_arCategories) collect(category.get());
  // The group fills a vector of its own, so the matches from the categories are kept whatever it
  // does with its output.
  std::vector<CDovoBaseRibbonElement*> tabElements;
  m_TabElements.GetElementsByID(uiCmdID, tabElements);
  elements.insert(elements.end(), tabElements.begin(), tabElements.end());
  for (CDovoBaseRibbonElement* element : elements) element->SetKeys(lpszKeys, lpszMenuKeys);
  return !elements.empty();
}

// Returns the system's standard accessible object for the client area, or null without a window or
// on failure. The caller receives a reference and must release it.
IAccessible* CDovoRibbonBar::GetAccessibleObjectRef() {
  if (GetSafeHwnd() == nullptr) return nullptr;
  IAccessible* accessible = nullptr;
  if (FAILED(::CreateStdAccessibleObject(GetSafeHwnd(), static_cast<LONG>(OBJID_CLIENT), IID_IAccessible,
                                         reinterpret_cast<void**>(&accessible)))) {
    return nullptr;
  }
  return accessible;
}
