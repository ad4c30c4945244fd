/*
 * Rebuilds the group's list of tabs from the categories without taking the tabs over.
 */
#include "ui/ribbon/CDovoRibbonTabsGroup.h"

#include "ui/ribbon/CDovoRibbonCategory.h"

IMPLEMENT_DYNCREATE(CDovoRibbonTabsGroup, CDovoRibbonButtonsGroup)

CDovoRibbonTabsGroup::~CDovoRibbonTabsGroup() { RemoveAll(); }

void CDovoRibbonTabsGroup::RemoveAll() {
  // The pointers are released before the clear, because clearing owning pointers would delete tabs
  // that belong to their categories.
  for (auto& tab : m_arButtons) static_cast<void>(tab.release());
  m_arButtons.clear();
}

void CDovoRibbonTabsGroup::UpdateTabs(const std::vector<std::unique_ptr<CDovoRibbonCategory>>& arCategories) {
  RemoveAll();
  for (const auto& category : arCategories) {
    CDovoRibbonTab& tab = category->GetTab();
    if (category->IsVisible() && !tab.GetRect().IsRectEmpty()) m_arButtons.emplace_back(&tab);
  }
}
