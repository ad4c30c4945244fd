/*
 * Keeps the category side of the customization: which categories are hidden, their order, names
 * and contexts, and the records of those the user made. State is held by category key, and a key
 * below 1 takes no part in hiding, ordering or naming. A change of one position is followed by a
 * pass over the other categories of the bar, found through OtherCategoryKeys, so that their
 * numbers make room or close up. GetOrderedCategories turns the numbers into a sequence and hands
 * out fresh ones when some are lacking.
 */
#include <algorithm>

#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonCustomizationData.h"

namespace {

// Inserts the category before the first one already placed whose rank is
// greater, so that equal ranks keep the order they came in.
template <class Rank>
void InsertStable(std::vector<CDovoRibbonCategory*>& placed, CDovoRibbonCategory* category, Rank rank) {
  // The test is strictly greater: with ranks 0, 1, 1 placed, another 1 finds nothing and goes to
  // the end, while another 0 goes before the first 1.
  const auto after = std::find_if(placed.begin(), placed.end(),
                                  [&](CDovoRibbonCategory* other) { return rank(*other) > rank(*category); });
  placed.insert(after, category);
}

}  // namespace

// Reads the categories the bar holds now, so a position stored for a category that is not in the
// bar is not shifted by the callers. Without a bar the list is empty and nothing shifts.
std::vector<int> CDovoRibbonCustomizationData::OtherCategoryKeys(const CDovoRibbonCategory& category) {
  std::vector<int> keys;
  const CDovoRibbonBar* bar = category.GetParentRibbonBar();
  if (bar == nullptr) return keys;
  for (int index = 0; index < bar->GetCategoryCount(); ++index) {
    const CDovoRibbonCategory* other = bar->GetCategory(index);
    if (other != &category && !other->m_bIsPrintPreview && other->m_nKey > 0) keys.push_back(other->m_nKey);
  }
  return keys;
}

BOOL CDovoRibbonCustomizationData::IsCategoryHidden(const CDovoRibbonCategory& category) const {
  return category.m_nKey > 0 && std::find(m_arHiddenCategories.begin(), m_arHiddenCategories.end(), category.m_nKey) !=
                                    m_arHiddenCategories.end();
}

void CDovoRibbonCustomizationData::ShowCategory(const CDovoRibbonCategory& category, BOOL bShow) {
  if (category.m_nKey < 1) return;
  auto& hidden = m_arHiddenCategories;
  // Showing removes the key, and hiding adds it only if it is absent, which keeps the list free of
  // duplicates. The position in the order stays as it is, unlike with ShowPanel.
  if (bShow) {
    hidden.erase(std::remove(hidden.begin(), hidden.end(), category.m_nKey), hidden.end());
  } else if (!IsCategoryHidden(category)) {
    hidden.push_back(category.m_nKey);
  }
}

int CDovoRibbonCustomizationData::GetCategoryIndex(const CDovoRibbonCategory& category) const {
  const auto found = m_mapCategoryOrder.find(category.m_nKey);
  // A key below 1 yields -1 even if the map holds an entry for it.
  return category.m_nKey > 0 && found != m_mapCategoryOrder.end() ? found->second : -1;
}

// A category without a position is left alone, since there is no old place from which to shift the
// others.
void CDovoRibbonCustomizationData::SetCategoryIndex(const CDovoRibbonCategory& category, int nIndex) {
  const int current = GetCategoryIndex(category);
  if (category.m_nKey < 1 || current == -1 || current == nIndex) return;
  // The old position was read above, before this overwrites it; the shifts need both. With A, B,
  // C, D at 0 to 3, moving D to 1 puts B at 2 and C at 3.
  m_mapCategoryOrder[category.m_nKey] = nIndex;
  for (const int key : OtherCategoryKeys(category)) {
    const auto position = m_mapCategoryOrder.find(key);
    if (position != m_mapCategoryOrder.end()) ShiftForMove(position->second, current, nIndex);
  }
}

// Call this while the category still has its position, which marks the gap: with 1 taken out,
// others at 0, 2 and 3 become 0, 1 and 2. The category's own entry is not erased here.
void CDovoRibbonCustomizationData::CompactCategoryOrder(const CDovoRibbonCategory& category) {
  const int removed = GetCategoryIndex(category);
  for (const int key : OtherCategoryKeys(category)) {
    const auto position = m_mapCategoryOrder.find(key);
    if (position != m_mapCategoryOrder.end() && position->second >= 0 && position->second > removed) {
      --position->second;
    }
  }
}

BOOL CDovoRibbonCustomizationData::GetCategoryName(const CDovoRibbonCategory& category, CString& strName) const {
  if (category.m_nKey < 1) return FALSE;
  // The record of a category the user made takes precedence over the name map, and its name counts
  // even when empty. On FALSE, strName is left untouched.
  for (const CDovoRibbonCustomCategory& custom : m_arCustomCategories) {
    if (custom.m_nKey != category.m_nKey) continue;
    strName = custom.m_strName;
    return TRUE;
  }
  const auto found = m_mapCategoryNames.find(category.m_nKey);
  if (found == m_mapCategoryNames.end()) return FALSE;
  strName = found->second;
  return TRUE;
}

void CDovoRibbonCustomizationData::SetCategoryName(const CDovoRibbonCategory& category, LPCTSTR lpszName) {
  if (category.m_nKey < 1) return;
  // Writes to the same place GetCategoryName looks first; a name put in the map for a custom
  // category would stay unseen behind its record.
  if (CDovoRibbonCustomCategory* custom = FindCustomCategory(category.m_nKey)) {
    custom->m_strName = lpszName;
  } else {
    m_mapCategoryNames[category.m_nKey] = lpszName;
  }
}

// The record's context overrides the one the category object carries, so a change shows here
// before the object itself is updated.
UINT CDovoRibbonCustomizationData::GetCategoryContextID(const CDovoRibbonCategory& category) const {
  for (const CDovoRibbonCustomCategory& custom : m_arCustomCategories) {
    if (custom.m_nKey == category.m_nKey) return custom.m_uiContextID;
  }
  return category.m_uiContextID;
}

void CDovoRibbonCustomizationData::SetCategoryContextID(const CDovoRibbonCategory& category, UINT uiContextID) {
  if (CDovoRibbonCustomCategory* custom = FindCustomCategory(category.m_nKey)) custom->m_uiContextID = uiContextID;
}

void CDovoRibbonCustomizationData::GetOrderedCategories(const std::vector<CDovoRibbonCategory*>& arCategories,
                                                        std::vector<CDovoRibbonCategory*>& arOrdered) {
  // Cleared before arCategories is read, so the two arguments must be different vectors.
  arOrdered.clear();
  std::vector<CDovoRibbonCategory*> ordinary;
  std::copy_if(arCategories.begin(), arCategories.end(), std::back_inserter(ordinary),
               [](const CDovoRibbonCategory* category) { return !category->m_bIsPrintPreview; });
  const bool unnumbered = std::any_of(ordinary.begin(), ordinary.end(), [this](const CDovoRibbonCategory* category) {
    return GetCategoryIndex(*category) == -1;
  });
  // A single missing position renumbers the whole list, which replaces the positions the other
  // categories had.
  if (unnumbered) {
    int next = 0;
    for (const CDovoRibbonCategory* category : ordinary) {
      // A category without a usable key gets no number and uses none up, so the numbered ones
      // still run 0, 1, 2 without gaps.
      if (category->m_nKey > 0) m_mapCategoryOrder[category->m_nKey] = next++;
    }
  }
  std::vector<CDovoRibbonCategory*> byPosition;
  for (CDovoRibbonCategory* category : ordinary) {
    InsertStable(byPosition, category, [this](const CDovoRibbonCategory& other) { return GetCategoryIndex(other); });
  }
  // Sorting by position first and by context second works because the insert is stable. Contexts
  // 7, 0, 0 at positions 0, 1, 2 come out as positions 1, 2, 0: grouped by context, in the user's
  // order within each group.
  for (CDovoRibbonCategory* category : byPosition) {
    InsertStable(arOrdered, category, [](const CDovoRibbonCategory& other) { return other.m_uiContextID; });
  }
}

void CDovoRibbonCustomizationData::AddCustomCategory(const CDovoRibbonCategory& category, int nIndex,
                                                     UINT uiContextID) {
  if (category.m_nKey < 1) return;
  CDovoRibbonCustomCategory record(category);
  record.m_uiContextID = uiContextID;
  m_arCustomCategories.push_back(std::move(record));
  m_mapCategoryOrder[category.m_nKey] = nIndex;
  // The new category is not among these keys, so it keeps nIndex. Adding at 1 turns others at 0, 1
  // and 2 into 0, 2 and 3.
  for (const int key : OtherCategoryKeys(category)) {
    const auto position = m_mapCategoryOrder.find(key);
    if (position != m_mapCategoryOrder.end() && position->second >= nIndex) ++position->second;
  }
}

void CDovoRibbonCustomizationData::RemoveCustomCategory(const CDovoRibbonCategory& category) {
  if (category.m_nKey < 1) return;
  // Closes the gap whether or not a record is found below.
  CompactCategoryOrder(category);
  const auto found =
      std::find_if(m_arCustomCategories.begin(), m_arCustomCategories.end(),
                   [&](const CDovoRibbonCustomCategory& custom) { return custom.m_nKey == category.m_nKey; });
  if (found != m_arCustomCategories.end()) m_arCustomCategories.erase(found);
}

// The pointer leads into the vector, so it must not be kept across adding or removing a custom
// category.
CDovoRibbonCustomCategory* CDovoRibbonCustomizationData::FindCustomCategory(int nKey) {
  const auto found = std::find_if(m_arCustomCategories.begin(), m_arCustomCategories.end(),
                                  [nKey](const CDovoRibbonCustomCategory& custom) { return custom.m_nKey == nKey; });
  return found != m_arCustomCategories.end() ? &*found : nullptr;
}
