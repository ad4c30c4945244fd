#include <algorithm>
#include <vector>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridRowPrefetch.h"
#include "ui/grid/GridRowSortKeys.h"

namespace {

// A group row that the grid made for grouping carries this row flag.
const DWORD kGeneratedGroupRow = 0x100;

bool IsGeneratedGroupRow(const CDovoGridRow* row) {
  return row != nullptr && row->IsGroup() && (row->GetFlags() & kGeneratedGroupRow) != 0;
}

// The keys order rows as the grid's own comparisons do; a grid that orders
// them its own way is sorted through its comparisons. GCC turns a member
// pointer bound to an object into the function the object's virtual table
// holds, and an unbound one into the class's own.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
bool ComparesAsTheGridDoes(CDovoGridCtrl& grid) {
  return reinterpret_cast<void*>(grid.*(&CDovoGridCtrl::CompareItems)) ==
             reinterpret_cast<void*>(&CDovoGridCtrl::CompareItems) &&
         reinterpret_cast<void*>(grid.*(&CDovoGridCtrl::CompareRows)) ==
             reinterpret_cast<void*>(&CDovoGridCtrl::CompareRows) &&
         reinterpret_cast<void*>(grid.*(&CDovoGridCtrl::CompareGroups)) ==
             reinterpret_cast<void*>(&CDovoGridCtrl::CompareGroups) &&
         reinterpret_cast<void*>(grid.*(&CDovoGridCtrl::CompareRowsBySortColumns)) ==
             reinterpret_cast<void*>(&CDovoGridCtrl::CompareRowsBySortColumns);
}
#pragma GCC diagnostic pop

}  // namespace

void CDovoGridCtrl::ReSort() {
  const int groupCount = m_Columns.GetGroupColumnCount();
  const int keyCount = groupCount + m_Columns.GetSortColumnCount();
  if (keyCount < 1) return;
  if (!m_bSortEnabled) {
    InsertRowsOneByOne();
    ClearGeneratedRows(2);
    return;
  }
  std::vector<CDovoGridRow*> rows;
  rows.reserve(static_cast<size_t>(m_lstRows.GetCount()));
  for (POSITION pos = m_lstRows.GetHeadPosition(); pos != nullptr;) rows.push_back(m_lstRows.GetNext(pos));
  std::vector<int> keys(static_cast<size_t>(keyCount), 0);
  const int found = m_Columns.GetSortColumns(keys.data(), keyCount);
  if (found > 0) {
    SetSortContext(keys.data(), keyCount, groupCount);
    GridRowSortKeys sortKeys;
    if (ComparesAsTheGridDoes(*this) && sortKeys.Make(*this, rows, keys, groupCount)) {
      SortByKeys(rows, sortKeys);
    } else {
      SortByComparingRows(rows, keys);
    }
  }
  SetSortContext(nullptr, 0, 0);
  ClearGeneratedRows(2);
}

// Rows equal in every key keep their row-list order on every re-sort.
void CDovoGridCtrl::SortByKeys(const std::vector<CDovoGridRow*>& rows, const GridRowSortKeys& sortKeys) {
  const std::vector<size_t> order = sortKeys.Order();
  std::vector<CDovoGridRow*> sorted;
  sorted.reserve(rows.size());
  for (const size_t index : order) sorted.push_back(rows[index]);
  BuildGroupedDisplayList(sorted, [&sortKeys, &order](size_t position, int level) {
    return sortKeys.SameKey(static_cast<size_t>(level), order[position - 1], order[position]);
  });
}

// A row that equals every other one leaves the order to the grid's own
// comparison of rows.
void CDovoGridCtrl::SortByComparingRows(std::vector<CDovoGridRow*>& rows, const std::vector<int>& keys) {
  std::stable_sort(rows.begin(), rows.end(), [this](CDovoGridRow* left, CDovoGridRow* right) {
    return CompareRowsBySortColumns(left, right) < 0;
  });
  BuildGroupedDisplayList(rows, [this, &rows, &keys](size_t position, int level) {
    return CompareGroups(rows[position - 1], rows[position], keys[static_cast<size_t>(level)]) == 0;
  });
}

void CDovoGridCtrl::InsertRowsOneByOne() {
  const BOOL grouping = IsGrouping();
  for (POSITION pos = m_lstRows.GetHeadPosition(); pos != nullptr;) {
    CDovoGridRow* row = m_lstRows.GetNext(pos);
    row->m_nRowId = -1;
    if (grouping) {
      row->AddToGroupedList(m_lstDisplayRows);
    } else {
      row->AddToSortedList(m_lstDisplayRows);
    }
  }
}

// Rows arrive sorted: a row that leaves the groups of the row before it at
// some level starts new groups from that level inward.
void CDovoGridCtrl::BuildGroupedDisplayList(const std::vector<CDovoGridRow*>& rows,
                                            const std::function<bool(size_t, int)>& sharesGroup) {
  const int groupCount = m_Columns.GetGroupColumnCount();
  if (groupCount == 0) {
    for (CDovoGridRow* row : rows) m_lstDisplayRows.AddTail(row);
    return;
  }
  std::vector<POSITION> firstMembers(static_cast<size_t>(groupCount), nullptr);
  for (size_t position = 0; position < rows.size(); ++position) {
    CDovoGridRow* row = rows[position];
    if (position + kRowsFetchedAhead < rows.size()) PrefetchRow(rows[position + kRowsFetchedAhead]);
    POSITION where = m_lstDisplayRows.AddTail(row);
    int level = -1;
    if (position > 0) {
      while (level + 1 < groupCount && sharesGroup(position, level + 1)) ++level;
    }
    for (int k = level + 1; k < groupCount; ++k) firstMembers[static_cast<size_t>(k)] = where;
    const POSITION shared = level >= 0 ? firstMembers[static_cast<size_t>(level)] : nullptr;
    const POSITION group = row->CreateGroupRows(m_lstDisplayRows, where, shared, level, row);
    CDovoGridRow* groupRow = group != nullptr ? m_lstDisplayRows.GetAt(group) : nullptr;
    if (IsGeneratedGroupRow(groupRow)) {
      groupRow->m_lstSubItems.AddTail(row);
      row->SetParent(groupRow);
    }
  }
}

int CDovoGridCtrl::CompareRowsBySortColumns(CDovoGridRow* pRow1, CDovoGridRow* pRow2) {
  if (m_pSortColumns == nullptr || m_nSortColumns <= 0) return 0;
  for (int k = 0; k < m_nSortColumns; ++k) {
    const int column = m_pSortColumns[k];
    const int order = k < m_nSortGroupColumns ? CompareGroups(pRow1, pRow2, column) : CompareRows(pRow1, pRow2, column);
    if (order != 0) return order;
  }
  return 0;
}

void CDovoGridCtrl::ClearGeneratedRows(int nMode) {
  if (nMode == 1) {
    // Only a rebuild that groups again asks where each member was.
    const bool regrouping = m_Columns.GetGroupColumnCount() > 0;
    // Members forget their groups; the groups still list them, so that the
    // next rebuild can carry their expanded state over. The members are
    // the rows of the row list under a group row made for grouping, met
    // here in the order they lie in memory rather than in the groups'
    // sorted order, which reads a million rows from all over the heap.
    if (!m_lstGroupRows.IsEmpty()) {
      for (POSITION pos = m_lstRows.GetHeadPosition(); pos != nullptr;) {
        CDovoGridRow* member = m_lstRows.GetNext(pos);
        CDovoGridRow* group = member->m_pParent;
        if (!IsGeneratedGroupRow(group) || IsGeneratedGroupRow(member)) continue;
        member->SetParent(nullptr);
        if (regrouping) m_mapRetiredGroupOfRow.emplace(member, group);
      }
    }
    m_lstRetiredGroupRows.AddTail(&m_lstGroupRows);
    m_lstGroupRows.RemoveAll();
    return;
  }
  // Lists and links are cut first, so that no group row reaches a deleted one.
  for (POSITION pos = m_lstRetiredGroupRows.GetHeadPosition(); pos != nullptr;) {
    CDovoGridRow* group = m_lstRetiredGroupRows.GetNext(pos);
    group->m_lstSubItems.RemoveAll();
    group->m_pParent = nullptr;
  }
  while (!m_lstRetiredGroupRows.IsEmpty()) delete m_lstRetiredGroupRows.RemoveHead();
  m_mapRetiredGroupOfRow.clear();
  if (nMode != 0) return;
  for (POSITION pos = m_lstGroupRows.GetHeadPosition(); pos != nullptr;) {
    CDovoGridRow* group = m_lstGroupRows.GetNext(pos);
    while (!group->m_lstSubItems.IsEmpty()) group->m_lstSubItems.RemoveHead()->m_pParent = nullptr;
    group->m_pParent = nullptr;
  }
  while (!m_lstGroupRows.IsEmpty()) delete m_lstGroupRows.RemoveHead();
}
