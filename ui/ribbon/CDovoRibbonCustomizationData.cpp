/*
 * Forms panel keys and handles the customization data as a whole, for copying, clearing and
 * shifting positions.
 */
#include "ui/ribbon/CDovoRibbonCustomizationData.h"

#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

UINT CDovoRibbonCustomizationData::GetPanelKey(const CDovoRibbonPanel& panel) {
  const CDovoRibbonCategory* category = panel.GetParentCategory();
  if (category == nullptr || panel.m_nID < 1 || panel.m_nID > kLargestPanelID) {
    return CDovoRibbonCustomPanel::kNoPanelKey;
  }
  if (category->m_nKey < 0 || category->m_nKey > kLargestCategoryKey) return CDovoRibbonCustomPanel::kNoPanelKey;
  // Panel 3 in category 5 gives 0x00030005. The range checks above keep the two halves from
  // overlapping.
  return (static_cast<UINT>(panel.m_nID) << 16) | static_cast<UINT>(category->m_nKey);
}

void CDovoRibbonCustomizationData::CopyFrom(const CDovoRibbonCustomizationData& other) {
  if (&other == this) return;
  // The assignment below overwrites every field, so the version is set aside first and put back
  // afterwards.
  const int version = m_nVersion;
  *this = other;
  m_nVersion = version;
}

void CDovoRibbonCustomizationData::ClearSettings() {
  m_arHiddenCategories.clear();
  m_mapCategoryOrder.clear();
  m_mapCategoryNames.clear();
  m_mapPanelOrder.clear();
  m_arHiddenPanels.clear();
  m_mapPanelNames.clear();
}

void CDovoRibbonCustomizationData::Reset(CDovoRibbonBar* pRibbonBar) {
  ClearSettings();
  m_arCustomCategories.clear();
  if (pRibbonBar != nullptr) {
    // Runs before the map is cleared, because its keys are what leads to the panels: 0x00030005
    // splits into category 5 and panel 3.
    for (const auto& entry : m_mapCustomPanels) {
      const int categoryKey = static_cast<int>(entry.first & 0xFFFF);
      const int ownKey = static_cast<int>(entry.first >> 16);
      if (CDovoRibbonPanel* panel = pRibbonBar->FindPanelByKey(categoryKey, ownKey)) panel->m_bPendingDelete = TRUE;
    }
  }
  m_mapCustomPanels.clear();
}

void CDovoRibbonCustomizationData::ShiftForMove(int& position, int from, int to) {
  // At most one of the two tests can hold. Moving from 1 to 3 turns positions 2 and 3 into 1 and
  // 2; moving from 3 to 1 turns 1 and 2 into 2 and 3.
  if (from < to && from < position && position <= to) --position;
  if (to < from && to <= position && position < from) ++position;
}
