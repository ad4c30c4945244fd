#include <algorithm>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

// A group row that the grid made for grouping carries this row flag.
const DWORD kGeneratedGroupRow = 0x100;

bool IsGeneratedGroupRow(const CDovoGridRow* row) {
  return row != nullptr && row->IsGroup() && (row->GetFlags() & kGeneratedGroupRow) != 0;
}

// The entry before pos, or null.
POSITION Previous(const CList<CDovoGridRow*, CDovoGridRow*>& list, POSITION pos) {
  list.GetPrev(pos);
  return pos;
}

// Group rows stand in front of their first member, outermost first: from
// the entry before the member, the group rows of levels last, last - 1, ...
// that hold the row visited before. Answers the one at `level`.
POSITION FindSharedGroup(const CList<CDovoGridRow*, CDovoGridRow*>& list, POSITION first, int last, int level) {
  const CDovoGridRow* visited = list.GetAt(first);
  POSITION pos = Previous(list, first);
  for (int m = last; m >= level && pos != nullptr; --m) {
    CDovoGridRow* entry = list.GetAt(pos);
    if (!IsGeneratedGroupRow(entry) || !entry->IsSubItem(visited)) continue;
    if (m == level) return pos;
    visited = entry;
    pos = Previous(list, pos);
  }
  return nullptr;
}

}  // namespace

POSITION CDovoGridRow::CreateGroupRows(CList<CDovoGridRow*, CDovoGridRow*>& list, POSITION& where, POSITION first,
                                       int level, CDovoGridRow* row) {
  CDovoGridCtrl& grid = *m_pGrid;
  const int groupCount = grid.GetColumnsInfo().GetGroupColumnCount();
  if (groupCount == 0) return nullptr;
  POSITION shared = level >= 0 && first != nullptr ? FindSharedGroup(list, first, groupCount - 1, level) : nullptr;

  // The row and its new group rows go in front of the group rows that head
  // the following entry's groups, except for the ones they share.
  if (where != nullptr) {
    const CDovoGridRow* visited = list.GetAt(where);
    POSITION pos = Previous(list, where);
    bool mismatch = false;
    for (int m = groupCount - 1; m >= 0 && pos != nullptr && (m >= level || mismatch); --m) {
      CDovoGridRow* entry = list.GetAt(pos);
      if (!IsGeneratedGroupRow(entry) || !entry->IsSubItem(visited)) continue;
      if (m == level) {
        if (shared == nullptr) shared = pos;
        mismatch = list.GetAt(shared) != entry;
      }
      if (m > level || mismatch) where = pos;
      visited = entry;
      pos = Previous(list, pos);
    }
  }

  CDovoGridRow* parent = shared != nullptr ? list.GetAt(shared) : nullptr;
  POSITION result = shared;
  for (int m = shared != nullptr ? level + 1 : 0; m < groupCount; ++m) {
    const int column = grid.GetColumnsInfo().GetGroupColumn(m);
    const int number = grid.GetGroupNumber(row, column);
    CString caption;
    if (number != -1) {
      caption = grid.GetGroupNumberCaption(number, column);
    } else if (row->HasPackedCells()) {
      if (column >= 0 && column < row->GetItemCount())
        caption = grid.FormatGroupCaption(column, row->GetItemLabel(column));
    } else if (CDovoGridItem* item = row->GetItem(column)) {
      caption = grid.GetGroupCaption(column, item);
    }
    CDovoGridRow* group = grid.CreateGroupRow(caption);
    group->m_dwFlags |= kGeneratedGroupRow;
    group->m_bExpanded = GetPreviousGroupExpanded(row, groupCount - 1 - m);
    grid.m_lstGroupRows.AddTail(group);
    result = where != nullptr ? list.InsertBefore(where, group) : list.AddTail(group);
    group->AttachToGrid(&grid);
    if (parent != nullptr) {
      parent->m_lstSubItems.AddTail(group);
      group->SetParent(parent);
    }
    parent = group;
  }
  return result;
}

BOOL CDovoGridRow::GetPreviousGroupExpanded(CDovoGridRow* row, int depth) {
  const auto found = m_pGrid->m_mapRetiredGroupOfRow.find(row);
  if (found == m_pGrid->m_mapRetiredGroupOfRow.end()) return TRUE;
  const CDovoGridRow* group = found->second;
  for (int step = 0; step < depth; ++step) {
    group = group->m_pParent;
    if (!IsGeneratedGroupRow(group)) return TRUE;
  }
  return group->m_bExpanded;
}
