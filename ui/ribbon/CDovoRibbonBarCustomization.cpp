#include <algorithm>
#include <memory>
#include <vector>

#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonCustomizationData.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

namespace {

constexpr TCHAR kCategoryKeyTipPrefix[] = _T("Y");
constexpr TCHAR kPanelKeyTipPrefix[] = _T("Z");

// Key tips of the user's categories and panels, numbered from 1: digits up
// to 9, then letters from A for 10.
class CustomKeyTips {
 public:
  explicit CustomKeyTips(LPCTSTR lpszPrefix) : m_strPrefix(lpszPrefix) {}
  CString Next() {
    CString keys;
    if (m_nNext <= 9) {
      keys.Format(_T("%s%d"), static_cast<LPCTSTR>(m_strPrefix), m_nNext);
    } else {
      keys.Format(_T("%s%c"), static_cast<LPCTSTR>(m_strPrefix), static_cast<TCHAR>(m_nNext + 55));
    }
    ++m_nNext;
    return keys;
  }

 private:
  CString m_strPrefix;
  int m_nNext = 1;
};

// The first category with the key; null for none.
CDovoRibbonCategory* FindCategoryByKey(const CDovoRibbonBar& bar, int nKey) {
  for (int index = 0; index < bar.GetCategoryCount(); ++index) {
    if (bar.GetCategory(index)->m_nKey == nKey) return bar.GetCategory(index);
  }
  return nullptr;
}

BOOL HasPanelWithKey(const CDovoRibbonCategory& category, int nKey) {
  for (int index = 0; index < category.GetPanelCount(); ++index) {
    if (category.GetPanel(index)->m_nID == nKey) return TRUE;
  }
  return FALSE;
}

// Every copy of the element's command.
void RemoveFromToolbar(CDovoRibbonQuickAccessToolbar& toolbar, const CDovoBaseRibbonElement& element) {
  for (int index = toolbar.GetCount() - 1; index >= 0; --index) {
    if (toolbar.GetButton(index)->GetID() == element.GetID()) toolbar.Remove(element);
  }
}

BOOL IsCustomOrRemoved(const CDovoRibbonPanel& panel) { return panel.m_bIsUserCreated || panel.m_bPendingDelete; }

// The user's panels in a designed category take their records; those without one, or removed, go, and so do
// their collapsed buttons on the quick access toolbar.
void ApplyToDesignedCategory(CDovoRibbonBar& bar, CDovoRibbonCategory& category,
                             const CDovoRibbonCustomizationData& data, CustomKeyTips& panelTips) {
  for (int index = 0; index < category.GetPanelCount();) {
    CDovoRibbonPanel& panel = *category.GetPanel(index);
    if (!IsCustomOrRemoved(panel)) {
      ++index;
      continue;
    }
    const CDovoRibbonCustomPanel* record = data.FindCustomPanel(panel);
    if (record == nullptr || panel.m_bPendingDelete) {
      RemoveFromToolbar(bar.GetQuickAccessToolbar(), panel.GetDefaultButton());
      category.RemovePanel(index);
      continue;
    }
    panel.ApplyCustomization(bar, *record);
    panel.SetKeys(panelTips.Next());
    ++index;
  }
}

// Collapsed-panel buttons on the quick access toolbar whose panel the bar no longer has.
void DropOrphanedPanelButtons(CDovoRibbonBar& bar) {
  CDovoRibbonQuickAccessToolbar& toolbar = bar.GetQuickAccessToolbar();
  for (int index = toolbar.GetCount() - 1; index >= 0; --index) {
    CDovoBaseRibbonElement* button = toolbar.GetButton(index);
    if (button->IsDefaultPanelButton() && !bar.IsPanelInBar(*button)) toolbar.Remove(*button);
  }
}

}  // namespace

BOOL CDovoRibbonCustomizationData::Apply(CDovoRibbonBar& ribbonBar) {
  ribbonBar.ApplyCustomization(*this);
  m_nVersion = ribbonBar.GetCustomizationVersion();
  // The bar's own copy is the one its state saves: it carries the version as well, or a customization applied
  // from another copy would be taken for one of another description when it is loaded.
  ribbonBar.GetCustomizationData().m_nVersion = m_nVersion;
  return TRUE;
}

void CDovoRibbonBar::ApplyCustomization(const CDovoRibbonCustomizationData& data) {
  if (!m_bCustomizationEnabled) return;
  m_CustomizationData.CopyFrom(data);
  // Categories and panels may go: no element of theirs stays pressed or highlighted.
  if (GetSafeHwnd() != nullptr) OnCancelMode();
  CustomKeyTips categoryTips(kCategoryKeyTipPrefix);
  CustomKeyTips panelTips(kPanelKeyTipPrefix);

  // The categories the user made take their records; those without one, or removed, go.
  for (size_t index = 0; index < m_arCategories.size();) {
    CDovoRibbonCategory& category = *m_arCategories[index];
    if (!category.m_bIsCustom && !category.m_bPendingDelete) {
      ApplyToDesignedCategory(*this, category, m_CustomizationData, panelTips);
      ++index;
      continue;
    }
    const CDovoRibbonCustomCategory* record = m_CustomizationData.FindCustomCategory(category.m_nKey);
    if (record == nullptr || category.m_bPendingDelete) {
      if (&category == m_pActiveCategory) m_pActiveCategory = nullptr;
      EraseCategory(static_cast<int>(index));
      continue;
    }
    category.ApplyCustomization(*record);
    category.GetTab().SetKeys(categoryTips.Next());
    ++index;
  }

  // Categories recorded that the bar does not have yet.
  for (const CDovoRibbonCustomCategory& record : m_CustomizationData.GetCustomCategories()) {
    if (FindCategoryByKey(*this, record.m_nKey) != nullptr) continue;
    std::unique_ptr<CDovoRibbonCategory> category = record.CreateCategory(*this);
    if (category == nullptr) continue;
    category->GetTab().SetKeys(categoryTips.Next());
    // It keeps its record's key, or the next apply would find no category of the record and make another.
    m_nNextCategoryKey = std::max(m_nNextCategoryKey, record.m_nKey + 1);
    m_arCategories.insert(m_arCategories.begin() + GetCategoryAppendIndex(), std::move(category));
  }

  // Panels recorded in designed categories that do not have them yet.
  for (const auto& entry : m_CustomizationData.GetCustomPanels()) {
    CDovoRibbonCategory* category = FindCategoryByKey(*this, static_cast<int>(entry.first & 0xFFFF));
    if (category == nullptr || HasPanelWithKey(*category, entry.second.m_nKey)) continue;
    std::unique_ptr<CDovoRibbonPanel> panel = entry.second.CreatePanel(*this, *category);
    if (panel == nullptr) continue;
    panel->SetKeys(panelTips.Next());
    category->AttachPanel(std::move(panel));
  }

  // A category the customization hides shows no panels.
  ReplaceHiddenActiveCategory();
  if (m_pActiveCategory == nullptr) ActivateFirstShownCategory();
  m_bNoVisibleCategory = m_pActiveCategory == nullptr;
  m_TabsGroup.UpdateTabs(m_arCategories);
  m_bCategoryHeightOutdated = TRUE;
  if (m_uiLastShownContext != 0) ShowContextCategories(m_uiLastShownContext, TRUE);
  DropOrphanedPanelButtons(*this);
  ForceRecalcLayout();
  if (GetSafeHwnd() != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CDovoRibbonBar::CommitCustomizationChanges(BOOL bCommit) {
  for (int index = 0; index < GetCategoryCount();) {
    CDovoRibbonCategory& category = *GetCategory(index);
    if (!bCommit && category.m_bIsNew) {
      // Taken out the way every category goes, so that nothing points at it after.
      RemoveCategory(index);
      continue;
    }
    category.m_bIsNew = FALSE;
    if (!bCommit) category.m_bPendingDelete = FALSE;
    category.ResolveCustomItems(bCommit);
    ++index;
  }
}

void CDovoRibbonBar::GetItemIDsList(CList<UINT, UINT>& lstItems, BOOL bRestricted) const {
  lstItems.RemoveAll();
  if (m_pMainCategory != nullptr) m_pMainCategory->GetItemIDsList(lstItems);
  if (m_pBackstageCategory != nullptr) m_pBackstageCategory->GetItemIDsList(lstItems);
  for (const auto& category : m_arCategories) category->GetItemIDsList(lstItems, bRestricted);
  if (bRestricted) return;
  m_QAToolbar.GetItemIDsList(lstItems);
  m_TabElements.GetItemIDsList(lstItems);
}
