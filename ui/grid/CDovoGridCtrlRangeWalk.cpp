/*
 * Walks the rows and columns of a cell range and calls back for each one found. ForEachRowInRange
 * orders a copy of the range, picks the rows from the cache or the displayed list, and for each
 * row calls rowStart, then the item callback through ForEachColumnInRange and VisitItemOfColumn,
 * then rowEnd. The callbacks receive the ordered copy, not the caller's range.
 */
#include <algorithm>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

struct RowVisit {
  CDovoGridCtrl::RowInRangeCallback rowStart;
  void* rowStartContext;
  CDovoGridCtrl::RowInRangeCallback rowEnd;
  void* rowEndContext;
  CDovoGridCtrl::ItemInRangeCallback item;
  void* itemContext;
  CDovoGridRow* row;
};

void VisitItemOfColumn(int column, const CDovoGridRange& range, void* context) {
  const RowVisit& visit = *static_cast<const RowVisit*>(context);
  // A row without an item in this column is passed over.
  if (CDovoGridItem* item = visit.row->GetItem(column)) visit.item(item, range, visit.itemContext);
}

}  // namespace

BOOL CDovoGridCtrl::IsRowShown(CDovoGridRow* row) {
  // In a flat sorted list only the filter decides; otherwise the row's own visibility does.
  return IsFlatSortedList() ? !IsRowFilteredOut(row) : row->IsVisible();
}

void CDovoGridCtrl::NormalizeRange(CDovoGridRange& range) {
  if (range.m_nLeft > range.m_nRight) std::swap(range.m_nLeft, range.m_nRight);
  if (range.m_nTop > range.m_nBottom) std::swap(range.m_nTop, range.m_nBottom);
}

void CDovoGridCtrl::ForEachColumnInRange(const CDovoGridRange& range, ColumnInRangeCallback callback,
                                         void* context) const {
  if (callback == nullptr) return;
  bool inside = false;
  for (int position = m_Columns.Begin(); position != m_Columns.End();) {
    const int column = m_Columns.Next(position);
    if (column == -1) break;
    // Either edge may come first, as columns are met in walk order, not by number. If the walk
    // gives 2, 0, 1, the range 0 to 2 visits 2 and 0 and stops before 1. If only one edge is met,
    // the visit runs on to the last column.
    const bool boundary = column == range.m_nLeft || column == range.m_nRight;
    if (!boundary && !inside) continue;
    callback(column, range, context);
    if (!boundary) continue;
    if (inside || range.m_nLeft == range.m_nRight) return;
    inside = true;
  }
}

void CDovoGridCtrl::ForEachRowInRange(const CDovoGridRange& range, RowInRangeCallback rowStart, void* rowStartContext,
                                      RowInRangeCallback rowEnd, void* rowEndContext, ItemInRangeCallback item,
                                      void* itemContext) {
  CDovoGridRange area = range;
  NormalizeRange(area);
  RowVisit visit = {rowStart, rowStartContext, rowEnd, rowEndContext, item, itemContext, nullptr};
  auto visitRow = [&](CDovoGridRow* row) {
    if (rowStart != nullptr) rowStart(row, area, rowStartContext);
    if (item != nullptr) {
      visit.row = row;
      ForEachColumnInRange(area, VisitItemOfColumn, &visit);
    }
    if (rowEnd != nullptr) rowEnd(row, area, rowEndContext);
  };

  if (m_bVirtualMode) {
    // Only rows held in the cache are visited, so a range may be covered in part.
    for (POSITION pos = m_Cache.GetHeadPosition(); pos != nullptr;) {
      const CDovoGridCachePageInfo& page = m_Cache.GetNextPage(pos);
      // Indexes count within the page: for a page of 50 rows from row 100 and a range of 120 to
      // 400, they run from 20 to 49. A page outside the range gives an empty loop.
      const int last = std::min(static_cast<int>(page.rows.GetSize()) - 1, area.m_nBottom - page.firstRow);
      for (int index = std::max(area.m_nTop - page.firstRow, 0); index <= last; ++index) {
        CDovoGridRow* row = page.rows[index];
        if (row != nullptr && !IsRowFilteredOut(row)) visitRow(row);
      }
    }
    return;
  }
  const CList<CDovoGridRow*, CDovoGridRow*>& rows = GetDisplayedRows();
  POSITION pos = FindDisplayedRow(area.m_nTop);
  for (int index = area.m_nTop; index <= area.m_nBottom && pos != nullptr; ++index) {
    // GetNext has already moved pos on, so a callback must not remove the following row from the
    // list. Hidden rows still use up an index.
    CDovoGridRow* row = rows.GetNext(pos);
    if (IsRowShown(row)) visitRow(row);
  }
}
