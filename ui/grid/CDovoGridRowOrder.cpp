#include <vector>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

// A group row that the grid made for grouping carries this row flag.
const DWORD kGeneratedGroupRow = 0x100;

bool IsGeneratedGroupRow(const CDovoGridRow* row) {
  return row != nullptr && row->IsGroup() && (row->GetFlags() & kGeneratedGroupRow) != 0;
}

// The keys of the grid's rows: group-by columns first, then sort columns.
std::vector<int> GetSortKeys(const CDovoGridColumnsInfo& columns) {
  std::vector<int> keys(static_cast<size_t>(columns.GetGroupColumnCount() + columns.GetSortColumnCount()));
  if (keys.empty()) return keys;
  keys.resize(static_cast<size_t>(columns.GetSortColumns(keys.data(), static_cast<int>(keys.size()))));
  return keys;
}

int HighestFilledLevel(const std::vector<POSITION>& firstMembers) {
  int level = static_cast<int>(firstMembers.size()) - 1;
  while (level >= 0 && firstMembers[static_cast<size_t>(level)] == nullptr) --level;
  return level;
}

}  // namespace

void CDovoGridRow::AddToSortedList(CList<CDovoGridRow*, CDovoGridRow*>& list) {
  if (m_bGroup && !HasValueField()) {
    // Its cells stay where the last layout pass put them.
    FollowRowShift();
    m_Rect.SetRectEmpty();
    return;
  }
  const CDovoGridCtrl& grid = *m_pGrid;
  const std::vector<int> keys = grid.IsMultipleSort() ? GetSortKeys(grid.GetColumnsInfo())
                                                      : std::vector<int>{grid.GetColumnsInfo().GetSortColumn()};
  // In front of the first listed row that goes after this one; equal rows
  // are passed, so that they keep their order.
  for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
    const POSITION listed = pos;
    CDovoGridRow* row = list.GetNext(pos);
    for (const int key : keys) {
      const int order = grid.CompareRows(row, this, key);
      if (order < 0) break;
      if (order > 0) {
        list.InsertBefore(listed, this);
        return;
      }
    }
  }
  list.AddTail(this);
}

void CDovoGridRow::AddToGroupedList(CList<CDovoGridRow*, CDovoGridRow*>& list) {
  if (m_bGroup && !HasValueField()) {
    // Its cells stay where the last layout pass put them.
    FollowRowShift();
    m_Rect.SetRectEmpty();
    return;
  }
  const CDovoGridCtrl& grid = *m_pGrid;
  const std::vector<int> keys = GetSortKeys(grid.GetColumnsInfo());
  if (keys.empty()) {
    list.AddTail(this);
    return;
  }
  const int groupCount = grid.GetColumnsInfo().GetGroupColumnCount();
  // The first listed row sharing this row's groups down to each level.
  std::vector<POSITION> firstMembers(static_cast<size_t>(groupCount), nullptr);
  POSITION group = nullptr;
  bool inserted = false;
  for (POSITION pos = list.GetHeadPosition(); pos != nullptr && !inserted;) {
    const POSITION listed = pos;
    CDovoGridRow* row = list.GetNext(pos);
    if (IsGeneratedGroupRow(row)) continue;
    for (int k = 0; k < static_cast<int>(keys.size()); ++k) {
      const int key = keys[static_cast<size_t>(k)];
      const int order = k < groupCount ? grid.CompareGroups(row, this, key) : grid.CompareRows(row, this, key);
      if (order == 0) {
        if (k < groupCount && firstMembers[static_cast<size_t>(k)] == nullptr)
          firstMembers[static_cast<size_t>(k)] = listed;
        continue;
      }
      if (order < 0) break;
      // The listed row goes after this one: at a group key this row starts
      // groups of its own from the first level it does not share.
      const int level = k < groupCount ? HighestFilledLevel(firstMembers) : groupCount - 1;
      POSITION where = listed;
      group =
          CreateGroupRows(list, where, level >= 0 ? firstMembers[static_cast<size_t>(level)] : nullptr, level, this);
      list.InsertBefore(where, this);
      inserted = true;
      break;
    }
  }
  if (!inserted) {
    const int level = HighestFilledLevel(firstMembers);
    POSITION where = nullptr;
    group = CreateGroupRows(list, where, level >= 0 ? firstMembers[static_cast<size_t>(level)] : nullptr, level, this);
    list.AddTail(this);
  }
  CDovoGridRow* groupRow = group != nullptr ? list.GetAt(group) : nullptr;
  if (IsGeneratedGroupRow(groupRow)) {
    groupRow->m_lstSubItems.AddTail(this);
    SetParent(groupRow);
  }
}
