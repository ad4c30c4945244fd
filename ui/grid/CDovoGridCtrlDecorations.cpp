/*
 * Stores per-column icon sets and data bar colours in two maps keyed by column number, the first
 * owning its sets and the second holding copies.
 */
#include "ui/grid/CDovoGridCtrl.h"

namespace {

// The entry that serves every column without one of its own.
const int kAllColumns = -1;

}  // namespace

void CDovoGridCtrl::SetColumnIconSet(int column, CDovoGridDataStateIconSet* iconSet) {
  if (iconSet == nullptr) {
    m_mapIconSets.erase(column);
    return;
  }
  std::unique_ptr<CDovoGridDataStateIconSet>& owned = m_mapIconSets[column];
  // Registering the same set again must not delete it.
  if (owned.get() != iconSet) owned.reset(iconSet);
}

// With sets under -1 and 2, column 2 gets its own and column 5 the shared one. The pointers handed
// out last only until that entry is replaced or erased.
CDovoToolBarImages* CDovoGridCtrl::GetColumnIconSet(int column, CDovoGridDataStateIconSet** iconSet) const {
  auto found = m_mapIconSets.find(column);
  if (found == m_mapIconSets.end()) found = m_mapIconSets.find(kAllColumns);
  CDovoGridDataStateIconSet* set = found != m_mapIconSets.end() ? found->second.get() : nullptr;
  if (iconSet != nullptr) *iconSet = set;
  return set != nullptr ? &set->m_Images : nullptr;
}

void CDovoGridCtrl::SetColumnDataBarColors(int column, const CDovoGridColors::ColorData& colours) {
  m_mapDataBars[column] = colours;
}

// Unlike the icon sets, colours have no shared entry to fall back on.
const CDovoGridColors::ColorData* CDovoGridCtrl::GetColumnDataBarColors(int column) const {
  const auto found = m_mapDataBars.find(column);
  return found != m_mapDataBars.end() ? &found->second : nullptr;
}
