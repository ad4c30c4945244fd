#pragma once
#include <memory>
#include <vector>

#include "ui/ribbon/CDovoRibbonButtonsGroup.h"

class CDovoRibbonCategory;

// The tabs of the visible categories, as one group for keyboard and
// accessibility navigation. The tabs belong to their categories: the group
// only refers to them and never deletes one.
class CDovoRibbonTabsGroup : public CDovoRibbonButtonsGroup {
  DECLARE_DYNCREATE(CDovoRibbonTabsGroup)

 public:
  CDovoRibbonTabsGroup() = default;
  ~CDovoRibbonTabsGroup() override;

  // The tab of every visible category whose tab has room, in the categories' order.
  void UpdateTabs(const std::vector<std::unique_ptr<CDovoRibbonCategory>>& arCategories);
  // Forgets the tabs without deleting them.
  void RemoveAll() override;
};
