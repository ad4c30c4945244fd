/*
 * Finds merged blocks and grows cell ranges so that they never cut through one.
 * GetMergedBlocksInRange collects each block touching a range, and ExpandRangeToMergedCells
 * repeats that search until the range stops growing. In virtual mode the search finds no blocks,
 * so ranges stay as they are there.
 */
#include <algorithm>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridMergedRange.h"

namespace {

// Puts the corners in order, so that a range dragged upwards or leftwards can be walked from top
// to bottom.
CDovoGridRange Normalized(const CDovoGridRange& range) {
  return CDovoGridRange(std::min(range.m_nLeft, range.m_nRight), std::min(range.m_nTop, range.m_nBottom),
                        std::max(range.m_nLeft, range.m_nRight), std::max(range.m_nTop, range.m_nBottom));
}

}  // namespace

// Returns the address of the caller's own range, filled in, or null when the cell is not merged.
// The item passed in is only a shortcut; in virtual mode it is ignored and looked up again.
const CDovoGridRange* CDovoGridCtrl::GetMergedRangeOfItem(int row, int column, CDovoGridItem* item,
                                                          CDovoGridRange& range) const {
  if (m_bVirtualMode || item == nullptr) {
    const CDovoGridRow* owner = GetRow(row);
    item = owner != nullptr ? owner->GetItem(column) : nullptr;
  }
  if (item == nullptr || !item->GetMergedRange(range)) return nullptr;
  return &range;
}

BOOL CDovoGridCtrl::ExpandRangeToMergedCells(CDovoGridRange& range) const {
  if (!range.IsValid()) return FALSE;
  const CDovoGridRange original = range;
  // Taking in one block can make the range touch another: rows 1 to 2 meet a block over rows 2 to
  // 4, and the wider range then meets one over rows 4 to 6. The pass that changes nothing ends the
  // loop.
  for (bool grown = true; grown;) {
    const CDovoGridRange before = range;
    std::vector<CDovoGridRange> blocks;
    GetMergedBlocksInRange(range, blocks);
    for (const CDovoGridRange& block : blocks) UnionRange(&range, &block);
    grown = !(range == before);
  }
  return range == original ? FALSE : TRUE;
}

int CDovoGridCtrl::GetMergedBlocksInRange(const CDovoGridRange& range, std::vector<CDovoGridRange>& blocks) const {
  blocks.clear();
  if (m_bVirtualMode || !range.IsValid()) return 0;
  const CDovoGridRange area = Normalized(range);
  // The range's columns are those the column walk visits: in display order
  // from one end column to the other.
  std::vector<int> columns;
  ForEachColumnInRange(
      area,
      [](int column, const CDovoGridRange&, void* found) { static_cast<std::vector<int>*>(found)->push_back(column); },
      &columns);
  // The cells of a block share one range object, so comparing pointers is enough to report each
  // block once.
  std::vector<const GridMergedRange*> seen;
  const CList<CDovoGridRow*, CDovoGridRow*>& rows = GetDisplayedRows();
  POSITION pos = FindDisplayedRow(area.m_nTop);
  for (int index = area.m_nTop; index <= area.m_nBottom && pos != nullptr; ++index) {
    const CDovoGridRow* row = rows.GetNext(pos);
    // Only items join a merged block: packed cells belong to none.
    if (row->HasPackedCells()) continue;
    for (const int column : columns) {
      const CDovoGridItem* item = row->GetItem(column);
      const GridMergedRange* merged = item != nullptr ? item->GetMergedRangeObject() : nullptr;
      if (merged == nullptr || std::find(seen.begin(), seen.end(), merged) != seen.end()) continue;
      seen.push_back(merged);
      blocks.push_back(merged->GetRange());
    }
  }
  return static_cast<int>(blocks.size());
}
