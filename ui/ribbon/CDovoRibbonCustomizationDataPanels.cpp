/*
 * Keeps the panel side of the customization: hidden panels, their order and names, and the records
 * of panels the user made. State is held by panel key, so each category has its own run of
 * positions. A hidden panel stands at kHiddenPosition and is passed over whenever the others are
 * shifted. Records live in two places: with their custom category, or in a map by panel key for
 * panels added to designed categories. FindCustomPanel searches both, and names go to the record
 * when there is one.
 */
#include <algorithm>

#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonCustomizationData.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

namespace {

constexpr UINT kNoPanelKey = CDovoRibbonCustomPanel::kNoPanelKey;

}  // namespace

// Covers the panels the category holds now; one that yields no panel key is left out, so its
// position is not shifted.
std::vector<UINT> CDovoRibbonCustomizationData::OtherPanelKeys(const CDovoRibbonPanel& panel) {
  std::vector<UINT> keys;
  const CDovoRibbonCategory* category = panel.GetParentCategory();
  if (category == nullptr) return keys;
  for (int index = 0; index < category->GetPanelCount(); ++index) {
    const CDovoRibbonPanel* other = category->GetPanel(index);
    const UINT key = GetPanelKey(*other);
    if (other != &panel && key != kNoPanelKey) keys.push_back(key);
  }
  return keys;
}

BOOL CDovoRibbonCustomizationData::IsPanelHidden(const CDovoRibbonPanel& panel) const {
  const UINT key = GetPanelKey(panel);
  // Panels without a key share the value kNoPanelKey, so the check keeps them from being matched
  // against the list.
  return key != kNoPanelKey &&
         std::find(m_arHiddenPanels.begin(), m_arHiddenPanels.end(), key) != m_arHiddenPanels.end();
}

void CDovoRibbonCustomizationData::ShowPanel(const CDovoRibbonPanel& panel, BOOL bShow) {
  const UINT key = GetPanelKey(panel);
  // Returns when the panel is already in the wanted state, so a key is not listed twice and the
  // gap is not closed twice.
  if (key == kNoPanelKey || bShow != IsPanelHidden(panel)) return;
  if (bShow) {
    m_arHiddenPanels.erase(std::remove(m_arHiddenPanels.begin(), m_arHiddenPanels.end(), key), m_arHiddenPanels.end());
    // Without a position the next sort numbers the category afresh.
    m_mapPanelOrder.erase(key);
    return;
  }
  // Must come before the position is overwritten, since that position marks the gap. Hiding the
  // middle one of 0, 1, 2 leaves 0, 9999, 1.
  CompactPanelOrder(panel);
  m_arHiddenPanels.push_back(key);
  m_mapPanelOrder[key] = kHiddenPosition;
}

int CDovoRibbonCustomizationData::GetPanelIndex(const CDovoRibbonPanel& panel) const {
  const auto found = m_mapPanelOrder.find(GetPanelKey(panel));
  return found != m_mapPanelOrder.end() ? found->second : -1;
}

void CDovoRibbonCustomizationData::SetPanelIndex(const CDovoRibbonPanel& panel, int nIndex) {
  const int current = GetPanelIndex(panel);
  // The hidden position is neither a valid start nor a valid target, because hiding also involves
  // the hidden list; ShowPanel handles both together.
  if (current == -1 || current == nIndex || current == kHiddenPosition || nIndex == kHiddenPosition) return;
  m_mapPanelOrder[GetPanelKey(panel)] = nIndex;
  for (const UINT key : OtherPanelKeys(panel)) {
    const auto position = m_mapPanelOrder.find(key);
    if (position != m_mapPanelOrder.end() && position->second != kHiddenPosition) {
      ShiftForMove(position->second, current, nIndex);
    }
  }
}

void CDovoRibbonCustomizationData::CompactPanelOrder(const CDovoRibbonPanel& panel) {
  const int removed = GetPanelIndex(panel);
  for (const UINT key : OtherPanelKeys(panel)) {
    const auto position = m_mapPanelOrder.find(key);
    // A hidden panel is recognized by the exact value, so lowering it to 9998 would turn it into
    // an ordinary position.
    if (position == m_mapPanelOrder.end() || position->second == kHiddenPosition) continue;
    if (position->second >= 0 && position->second > removed) --position->second;
  }
}

void CDovoRibbonCustomizationData::SortByCustomOrder(const std::vector<CDovoRibbonPanel*>& arPanels,
                                                     std::vector<CDovoRibbonPanel*>& arSorted) {
  // Cleared before arPanels is read, so the two must be different vectors.
  arSorted.clear();
  const bool unnumbered = std::any_of(arPanels.begin(), arPanels.end(),
                                      [this](const CDovoRibbonPanel* panel) { return GetPanelIndex(*panel) == -1; });
  // One panel without a position, such as one just shown again, causes all to be numbered in the
  // order they were passed in.
  if (unnumbered) {
    int next = 0;
    for (const CDovoRibbonPanel* panel : arPanels) {
      const UINT key = GetPanelKey(*panel);
      // A hidden panel uses up no number: three panels with the second hidden get 0, 9999 and 1.
      if (key != kNoPanelKey) m_mapPanelOrder[key] = IsPanelHidden(*panel) ? kHiddenPosition : next++;
    }
  }
  for (CDovoRibbonPanel* panel : arPanels) {
    const int rank = GetPanelIndex(*panel);
    // Goes before the first greater position, so equal ones keep their incoming order and hidden
    // panels gather at the end.
    const auto after = std::find_if(arSorted.begin(), arSorted.end(),
                                    [&](const CDovoRibbonPanel* other) { return GetPanelIndex(*other) > rank; });
    arSorted.insert(after, panel);
  }
}

BOOL CDovoRibbonCustomizationData::GetPanelName(const CDovoRibbonPanel& panel, CString& strName) const {
  // A record's name counts even when empty; the name map is consulted only for panels without a
  // record.
  if (const CDovoRibbonCustomPanel* custom = FindCustomPanel(panel)) {
    strName = custom->m_strName;
    return TRUE;
  }
  const auto found = m_mapPanelNames.find(GetPanelKey(panel));
  if (found == m_mapPanelNames.end()) return FALSE;
  strName = found->second;
  return TRUE;
}

void CDovoRibbonCustomizationData::SetPanelName(const CDovoRibbonPanel& panel, LPCTSTR lpszName) {
  if (CDovoRibbonCustomPanel* custom = FindCustomPanel(panel)) {
    custom->m_strName = lpszName;
    return;
  }
  const UINT key = GetPanelKey(panel);
  if (key != kNoPanelKey) m_mapPanelNames[key] = lpszName;
}

void CDovoRibbonCustomizationData::AddCustomPanel(const CDovoRibbonPanel& panel, int nIndex) {
  const UINT key = GetPanelKey(panel);
  if (key == kNoPanelKey) return;
  // Replaces a record already held under this key.
  m_mapCustomPanels[key] = CDovoRibbonCustomPanel(panel, nIndex);
  m_mapPanelOrder[key] = nIndex;
  // A key other than kNoPanelKey was only given out for a panel with a parent category, so no null
  // check is needed.
  const CDovoRibbonCategory* category = panel.GetParentCategory();
  // Walks the panels directly instead of using OtherPanelKeys, because those waiting to be deleted
  // must be left out of the shift. Adding at 1 turns others at 0, 1 and 2 into 0, 2 and 3.
  for (int index = 0; index < category->GetPanelCount(); ++index) {
    const CDovoRibbonPanel* other = category->GetPanel(index);
    const auto position = m_mapPanelOrder.find(GetPanelKey(*other));
    if (other == &panel || other->m_bPendingDelete || position == m_mapPanelOrder.end()) continue;
    if (position->second >= nIndex && position->second != kHiddenPosition) ++position->second;
  }
}

void CDovoRibbonCustomizationData::RemoveCustomPanel(const CDovoRibbonPanel& panel) {
  const int recordKey = CDovoRibbonCustomPanel::RecordKey(panel);
  if (recordKey < 1) return;
  CompactPanelOrder(panel);
  // A panel in a designed category has its record in this map, and erasing it finishes the job.
  // Otherwise the record is looked for in the list of its custom category.
  if (m_mapCustomPanels.erase(GetPanelKey(panel)) != 0) return;
  const CDovoRibbonCategory* category = panel.GetParentCategory();
  CDovoRibbonCustomCategory* custom = category != nullptr ? FindCustomCategory(category->m_nKey) : nullptr;
  if (custom == nullptr) return;
  auto& panels = custom->m_arPanels;
  const auto found = std::find_if(panels.begin(), panels.end(),
                                  [&](const CDovoRibbonCustomPanel& record) { return record.m_nKey == recordKey; });
  if (found != panels.end()) panels.erase(found);
}

CDovoRibbonCustomPanel* CDovoRibbonCustomizationData::FindCustomPanelInCategory(int nCategoryKey, int nKey) {
  for (CDovoRibbonCustomCategory& custom : m_arCustomCategories) {
    if (custom.m_nKey != nCategoryKey) continue;
    // A category record without this panel does not end the search; the loop goes on to the next
    // one.
    if (CDovoRibbonCustomPanel* panel = custom.FindPanel(nKey)) return panel;
  }
  return nullptr;
}

CDovoRibbonCustomPanel* CDovoRibbonCustomizationData::FindCustomPanel(const CDovoRibbonPanel& panel) {
  const CDovoRibbonCategory* category = panel.GetParentCategory();
  // Designed panels have no record, so they are turned away before either place is searched.
  if (!panel.m_bIsUserCreated || category == nullptr) return nullptr;
  if (category->m_bIsCustom) {
    // Inside a custom category the panel is known by its custom key; if that finds nothing, the
    // map by panel key is still tried.
    if (CDovoRibbonCustomPanel* record = FindCustomPanelInCategory(category->m_nKey, panel.m_nCustomKey)) return record;
  }
  const auto found = m_mapCustomPanels.find(GetPanelKey(panel));
  return found != m_mapCustomPanels.end() ? &found->second : nullptr;
}

const CDovoRibbonCustomPanel* CDovoRibbonCustomizationData::FindCustomPanel(const CDovoRibbonPanel& panel) const {
  // The cast is sound because the other overload only searches and changes nothing; the result is
  // const again for the caller.
  return const_cast<CDovoRibbonCustomizationData*>(this)->FindCustomPanel(panel);
}
