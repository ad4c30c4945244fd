/*
 * Keeps the sort directions and the grouping of the columns. Sorting is a map from column to 1 or
 * -1, without an order of its own; grouping is a list whose order is the nesting. GetSortColumns
 * joins both into one key list, groups first.
 */
#include <set>
#include <vector>

#include "ui/grid/CDovoGridColumnsInfo.h"

// The earlier sort is dropped unless add is set and multiple sort is on.
void CDovoGridColumnsInfo::SetSortColumn(int column, BOOL ascending, BOOL add) {
  if (!add || !m_bMultipleSort) m_mapSortColumns.RemoveAll();
  m_mapSortColumns[column] = ascending ? 1 : -1;
}

void CDovoGridColumnsInfo::RemoveSortColumn(int column) { m_mapSortColumns.RemoveKey(column); }

// Answers for single sort only: it gives -1 while multiple sort is on, even if one column is
// sorted.
int CDovoGridColumnsInfo::GetSortColumn() const {
  if (m_bMultipleSort) return -1;
  POSITION pos = m_mapSortColumns.GetStartPosition();
  if (pos == nullptr) return -1;
  int column = -1;
  int direction = 0;
  m_mapSortColumns.GetNextAssoc(pos, column, direction);
  return direction != 0 ? column : -1;
}

int CDovoGridColumnsInfo::GetSortColumnCount() const {
  int count = 0;
  for (POSITION pos = m_mapSortColumns.GetStartPosition(); pos != nullptr;) {
    int column = 0;
    int direction = 0;
    m_mapSortColumns.GetNextAssoc(pos, column, direction);
    if (direction != 0) ++count;
  }
  return count;
}

int CDovoGridColumnsInfo::GetColumnSortState(int column) const {
  int direction = 0;
  return m_mapSortColumns.Lookup(column, direction) ? direction : 0;
}

// With group 4, sorted columns 0, 2 and 5, and the order 5 2 1, the keys are 4, 5, 2, 0. For a
// count of -1 the buffer must hold the group and sort counts together.
int CDovoGridColumnsInfo::GetSortColumns(int* columns, int count) const {
  if (count == -1) count = GetGroupColumnCount() + GetSortColumnCount();
  std::vector<int> keys;
  for (POSITION pos = m_lstGroupColumns.GetHeadPosition(); pos != nullptr;)
    keys.push_back(m_lstGroupColumns.GetNext(pos));

  std::set<int> sorted;
  for (POSITION pos = m_mapSortColumns.GetStartPosition(); pos != nullptr;) {
    int column = 0;
    int direction = 0;
    m_mapSortColumns.GetNextAssoc(pos, column, direction);
    sorted.insert(column);
  }
  for (INT_PTR i = 0; i < m_arrColumnOrder.GetSize(); ++i) {
    if (sorted.erase(m_arrColumnOrder[i]) != 0) keys.push_back(m_arrColumnOrder[i]);
  }
  // Hidden sort columns, or every one while the view keeps index order.
  keys.insert(keys.end(), sorted.begin(), sorted.end());

  int written = 0;
  for (const int key : keys) {
    if (written >= count) break;
    columns[written++] = key;
  }
  return written;
}

int CDovoGridColumnsInfo::InsertGroupColumn(int position, int column) {
  // Found before the insertion, because a later search could meet the new entry instead.
  const POSITION old = m_lstGroupColumns.Find(column);
  if (position == GetGroupColumnCount()) {
    m_lstGroupColumns.AddTail(column);
  } else {
    const POSITION before = position >= 0 ? m_lstGroupColumns.FindIndex(position) : nullptr;
    // A bad position leaves the list as it was, as the old entry is not yet removed.
    if (before == nullptr) return -1;
    m_lstGroupColumns.InsertBefore(before, column);
  }
  // The position counts with the old entry still in place: moving 7 to 0 in 3 5 7 gives 7 3 5 7,
  // then 7 3 5.
  if (old != nullptr) m_lstGroupColumns.RemoveAt(old);
  return position;
}

BOOL CDovoGridColumnsInfo::RemoveGroupColumn(int column) {
  const POSITION pos = m_lstGroupColumns.Find(column);
  if (pos == nullptr) return FALSE;
  m_lstGroupColumns.RemoveAt(pos);
  return TRUE;
}

int CDovoGridColumnsInfo::GetGroupColumn(int position) const {
  const POSITION pos = position >= 0 ? m_lstGroupColumns.FindIndex(position) : nullptr;
  return pos != nullptr ? m_lstGroupColumns.GetAt(pos) : -1;
}

int CDovoGridColumnsInfo::GetGroupColumnPos(int column) const {
  int position = 0;
  for (POSITION pos = m_lstGroupColumns.GetHeadPosition(); pos != nullptr; ++position) {
    if (m_lstGroupColumns.GetNext(pos) == column) return position;
  }
  return -1;
}
