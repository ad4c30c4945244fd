/*
 * Duplicates a category and carries customization into it. CreateCustomCopy builds a new category
 * from custom copies of the panels, while CopyFrom overwrites an existing one, images and collapse
 * order included; both finish with CopyTabAndArrows. ResolveCustomItems settles the marks for new
 * and deleted panels, and ApplyCustomization drops panels that are marked for deletion or have
 * lost their record. The methods that remove panels reset the cached widths so that the next
 * layout starts afresh.
 */
#include "ui/ribbon/CDovoRibbonCategory.h"

#include <algorithm>

#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCustomCategory.h"

CDovoRibbonCategory* CDovoRibbonCategory::CreateCustomCopy() {
  auto* copy = new CDovoRibbonCategory(m_pParentRibbonBar, m_nContextColor);
  copy->m_bIsCustomCopy = TRUE;
  copy->m_Tab.m_strText = m_Tab.m_strText;
  copy->m_Tab.SetKeys(m_Tab.GetKeys());
  // A category with a context color starts hidden in the copy; only color 0 gives a visible one.
  copy->m_bIsVisible = m_nContextColor == 0;
  for (const auto& panel : m_arPanels) {
    copy->m_arPanels.emplace_back(panel->CreateCustomCopy(copy));
    copy->m_arPanels.back()->GetDefaultButton().SetParentCategory(copy);
  }
  copy->CopyTabAndArrows(*this);
  return copy;
}

void CDovoRibbonCategory::CopyFrom(const CDovoRibbonCategory& src) {
  m_Tab.m_strText = src.m_Tab.m_strText;
  m_Tab.SetKeys(src.m_Tab.GetKeys());
  m_bIsVisible = src.m_bIsVisible;
  // Taken as it stands: the copy's panels have no windows to show or hide.
  m_bIsActive = src.m_bIsActive;
  m_nKey = src.m_nKey;
  m_bFixedOrder = src.m_bFixedOrder;
  m_bIsCustomCopy = src.m_bIsCustomCopy;
  m_bIsPrintPreview = src.m_bIsPrintPreview;
  m_arPanels.clear();
  for (const auto& panel : src.m_arPanels) {
    // Creating through the runtime class keeps a derived panel's type. A class that can't be
    // created yields null and its panel is skipped, so the copy can hold fewer panels than its
    // source.
    auto* copy = static_cast<CDovoRibbonPanel*>(panel->GetRuntimeClass()->CreateObject());
    if (copy == nullptr) continue;
    copy->CopyFrom(*panel);
    copy->SetParentCategory(this);
    copy->GetDefaultButton().CopyFrom(panel->GetDefaultButton());
    copy->GetDefaultButton().SetOriginal(&panel->GetDefaultButton());
    m_arPanels.emplace_back(copy);
  }
  m_pParentRibbonBar = src.m_pParentRibbonBar;
  m_rect = src.m_rect;
  m_uiContextID = src.m_uiContextID;
  m_nContextColor = src.m_nContextColor;
  // The minimized bar's popup lays the copy out as the bar lays out its source.
  m_bStackedLayout = src.m_bStackedLayout;
  m_pParentMenuBar = src.m_pParentMenuBar;
  // The strips are copied whole: the copy draws without its source.
  const_cast<CDovoToolBarImages&>(src.m_SmallImages).CopyTo(m_SmallImages);
  const_cast<CDovoToolBarImages&>(src.m_LargeImages).CopyTo(m_LargeImages);
  m_arCollapseOrder = src.m_arCollapseOrder;
  CopyTabAndArrows(src);
}

void CDovoRibbonCategory::CopyTabAndArrows(const CDovoRibbonCategory& src) {
  m_Tab.CopyFrom(src.m_Tab);
  m_ScrollLeft.CopyFrom(src.m_ScrollLeft);
  m_ScrollRight.CopyFrom(src.m_ScrollRight);
  // Copied, they would still act on the source.
  m_Tab.SetParentCategory(this);
  m_ScrollLeft.SetParentCategory(this);
  m_ScrollRight.SetParentCategory(this);
}

// With bKeep, new panels become ordinary ones and deletions stay marked for ApplyCustomization to
// carry out. Without it, new panels are destroyed and the marks on the others are lifted, so a
// panel that was both new and marked is gone.
void CDovoRibbonCategory::ResolveCustomItems(BOOL bKeep) {
  if (!bKeep) {
    m_arPanels.erase(
        std::remove_if(m_arPanels.begin(), m_arPanels.end(), [](const auto& panel) { return panel->m_bIsNew; }),
        m_arPanels.end());
  }
  for (const auto& panel : m_arPanels) {
    panel->m_bIsNew = FALSE;
    // Taken back, a removal leaves the panel as it was.
    if (!bKeep) panel->m_bPendingDelete = FALSE;
    panel->ResolveCustomItems(bKeep);
  }
}

void CDovoRibbonCategory::ApplyCustomization(const CDovoRibbonCustomCategory& customCategory) {
  if (m_bIsCustom || m_bIsCustomCopy) {
    m_uiContextID = customCategory.m_uiContextID;
    m_bIsVisible = m_uiContextID == 0;
    m_nContextColor = m_pParentRibbonBar != nullptr ? m_pParentRibbonBar->GetContextColor(m_uiContextID) : 0;
  }
  const auto recordOf = [&customCategory](const CDovoRibbonPanel& panel) -> const CDovoRibbonCustomPanel* {
    const auto found = std::find_if(
        customCategory.m_arPanels.begin(), customCategory.m_arPanels.end(),
        [&panel](const auto& record) { return record.m_nKey == CDovoRibbonCustomPanel::RecordKey(panel); });
    return found != customCategory.m_arPanels.end() ? &*found : nullptr;
  };
  // A panel the user didn't create goes only when marked for deletion, even if it has no record. A
  // user-created one also goes when its record is missing.
  const auto dropped = [&recordOf](const auto& panel) {
    if (!panel->m_bIsUserCreated && !panel->m_bPendingDelete) return false;
    return panel->m_bPendingDelete || recordOf(*panel) == nullptr;
  };
  // Must come before the erase, while the panels about to be dropped can still be told.
  OnCancelMode();
  m_arPanels.erase(std::remove_if(m_arPanels.begin(), m_arPanels.end(), dropped), m_arPanels.end());
  if (m_pParentRibbonBar != nullptr) {
    for (const auto& panel : m_arPanels) {
      if (!panel->m_bIsUserCreated) continue;
      // The erase has already removed each user-created panel without a record, so recordOf can't
      // return null here. Running this loop earlier would break that.
      panel->ApplyCustomization(*m_pParentRibbonBar, *recordOf(*panel));
    }
  }
  // No real width equals -1, so RecalcLayout sees a change and places the panels again.
  m_nLastCategoryWidth = -1;
  m_nMinWidth = -1;
}

BOOL CDovoRibbonCategory::RemovePanel(int nIndex) {
  if (nIndex < 0 || nIndex >= GetPanelCount()) return FALSE;
  OnCancelMode();
  // Erasing the entry destroys the panel, so it has to forget its elements first.
  m_arPanels[static_cast<size_t>(nIndex)]->ForgetAllElements();
  m_arPanels.erase(m_arPanels.begin() + nIndex);
  m_nLastCategoryWidth = -1;
  m_nMinWidth = -1;
  return TRUE;
}
