#include <set>

#include "ui/grid/CDovoGridColumnsInfo.h"
#include "ui/grid/CDovoGridColumnsItem.h"

namespace {

// A stored width past what a window coordinate holds is no width anyone
// set: it would turn cells backwards or the scroll range to nothing.
const int kMaxStoredColumnWidth = 32767;

bool IsStoredWidthSound(int width) { return width >= 0 && width <= kMaxStoredColumnWidth; }

}  // namespace

GridColumnsState CDovoGridColumnsInfo::GetState() const {
  GridColumnsState state;
  for (int column = 0; column < GetColumnCount(); ++column) {
    state.shown.push_back(m_arrColumns[column]->m_bVisible ? 1 : 0);
    state.widths.push_back(m_arrColumns[column]->m_nWidth);
  }
  for (INT_PTR index = 0; index < m_arrColumnOrder.GetSize(); ++index) state.order.push_back(m_arrColumnOrder[index]);
  for (POSITION pos = m_lstGroupColumns.GetHeadPosition(); pos != nullptr;) {
    state.groups.push_back(m_lstGroupColumns.GetNext(pos));
  }
  for (POSITION pos = m_mapSortColumns.GetStartPosition(); pos != nullptr;) {
    int column = 0;
    int direction = 0;
    m_mapSortColumns.GetNextAssoc(pos, column, direction);
    state.sort.emplace_back(column, direction);
  }
  return state;
}

// The saved lists come from outside: an entry naming no column or one met
// before would break the order's one slot per shown column, or sort and
// group twice by one column.
BOOL CDovoGridColumnsInfo::SetState(const GridColumnsState& state) {
  const size_t count = static_cast<size_t>(GetColumnCount());
  if (state.shown.size() != count || state.widths.size() != count) return FALSE;
  for (size_t column = 0; column < count; ++column) {
    m_arrColumns[column]->m_bVisible = state.shown[column] != 0;
    if (IsStoredWidthSound(state.widths[column])) m_arrColumns[column]->m_nWidth = state.widths[column];
  }
  const auto inRange = [&](int column) { return column >= 0 && static_cast<size_t>(column) < count; };

  m_arrColumnOrder.RemoveAll();
  std::set<int> ordered;
  for (const int column : state.order) {
    if (inRange(column) && m_arrColumns[column]->m_bVisible && ordered.insert(column).second) {
      m_arrColumnOrder.Add(column);
    }
  }
  if (!m_arrColumnOrder.IsEmpty()) {
    for (int column = 0; column < static_cast<int>(count); ++column) {
      if (m_arrColumns[column]->m_bVisible && ordered.count(column) == 0) m_arrColumnOrder.Add(column);
    }
  }

  m_lstGroupColumns.RemoveAll();
  std::set<int> grouped;
  for (const int column : state.groups) {
    if (inRange(column) && grouped.insert(column).second) m_lstGroupColumns.AddTail(column);
  }

  m_mapSortColumns.RemoveAll();
  for (const auto& [column, direction] : state.sort) {
    int existing = 0;
    if (inRange(column) && (direction == 1 || direction == -1) && !m_mapSortColumns.Lookup(column, existing)) {
      m_mapSortColumns[column] = direction;
    }
  }
  return TRUE;
}
