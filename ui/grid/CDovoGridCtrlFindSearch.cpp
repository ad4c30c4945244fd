/*
 * Finds the next cell or preview text that matches, in either direction, row by row or column by
 * column. FindItem picks a start, StepFindStart moves it one cell on, and FindByRows or
 * FindByColumns walks from there. Only that first step can wrap round; the walk itself stops at
 * the last row or column in its direction. Columns are taken in their visible order, and row
 * numbers are places in the displayed list.
 */
#include <vector>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridFindText.h"

namespace {

std::vector<int> VisibleColumns(const CDovoGridColumnsInfo& columns) {
  std::vector<int> order(static_cast<size_t>(columns.GetColumnCount()));
  // Sized for all columns first, then cut to the number that the call reports.
  order.resize(static_cast<size_t>(columns.GetColumnOrderArray(order.data(), static_cast<int>(order.size()))));
  return order;
}

// A column's place in the visible order; -1 when hidden or none.
int PositionOf(const std::vector<int>& order, int column) {
  for (size_t i = 0; i < order.size(); ++i) {
    if (order[i] == column) return static_cast<int>(i);
  }
  return -1;
}

// The copy gives each row an index, which the list lacks, so the searches can start anywhere and
// step either way.
std::vector<CDovoGridRow*> RowsOf(const CList<CDovoGridRow*, CDovoGridRow*>& list) {
  std::vector<CDovoGridRow*> rows;
  rows.reserve(static_cast<size_t>(list.GetCount()));
  for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) rows.push_back(list.GetNext(pos));
  return rows;
}

// One step along one axis of the search order: the new index and whether
// it passed an end (and came round to the other).
int StepIndex(int index, int count, bool forward, bool& wrapped) {
  const int next = forward ? index + 1 : index - 1;
  // With 4 entries, forward from 3 gives 4, which wraps to 0; backward from 0 gives -1, which
  // wraps to 3.
  wrapped = next < 0 || next >= count;
  if (!wrapped) return next;
  return forward ? 0 : count - 1;
}

}  // namespace

BOOL CDovoGridCtrl::StepFindStart(CDovoGridItemID& start, const GridFindOptions& options) const {
  const std::vector<int> order = VisibleColumns(m_Columns);
  const int rowCount = static_cast<int>(GetDisplayedRows().GetCount());
  if (order.empty() || rowCount == 0) return FALSE;
  const bool forward = options.down != FALSE;
  const int columnCount = static_cast<int>(order.size());
  // A column that is not shown (a whole row is current) stands before the
  // first one.
  int position = PositionOf(order, start.m_nColumn);
  int row = start.m_nRow;
  bool wrapped = false;
  if (options.byColumns) {
    if (position < 0) position = forward ? 0 : columnCount - 1;
    // The row moves first, and the column only when the rows run out: with 3 rows, forward from
    // row 2 gives row 0 of the next column.
    row = StepIndex(row, rowCount, forward, wrapped);
    if (wrapped) position = StepIndex(position, columnCount, forward, wrapped);
  } else {
    // From a whole row, forward steps from -1 to 0 and stays in that row; backward steps from 0 to
    // -1, wraps to the last column and moves to the row before.
    if (position < 0) position = forward ? -1 : 0;
    position = StepIndex(position, columnCount, forward, wrapped);
    if (wrapped) row = StepIndex(row, rowCount, forward, wrapped);
  }
  // No row was given: begin at the end that the search leaves from.
  if (row < 0) row = forward ? 0 : rowCount - 1;
  start = CDovoGridItemID(row, order[static_cast<size_t>(position)]);
  return IsValidID(start);
}

BOOL CDovoGridCtrl::FindItem(CDovoGridItemID& found, int startRow, int startColumn, const GridFindOptions& options) {
  if (options.text == nullptr || options.text[0] == L'\0' || m_bVirtualMode) return FALSE;
  CDovoGridItemID start(startRow, startColumn);
  // A null start means the active cell, or row 0 and column 0 if none is active; the step below is
  // taken from there.
  if (start.IsNull()) start = m_idActive;
  if (start.IsNull()) start = CDovoGridItemID(0, 0);
  if (!StepFindStart(start, options)) return FALSE;
  return options.byColumns ? FindByColumns(found, start, options) : FindByRows(found, start, options);
}

BOOL CDovoGridCtrl::FindByRows(CDovoGridItemID& found, const CDovoGridItemID& start, const GridFindOptions& options) {
  const std::vector<CDovoGridRow*> rows = RowsOf(GetDisplayedRows());
  const int step = options.down ? 1 : -1;
  const int nextRowsStart = options.down ? m_Columns.GetFirstVisibleColumn() : m_Columns.GetLastVisibleColumn();
  int startColumn = start.m_nColumn;
  for (int index = start.m_nRow; index >= 0 && index < static_cast<int>(rows.size()); index += step) {
    CDovoGridRow* row = rows[static_cast<size_t>(index)];
    if (IsRowShown(row)) {
      int column = -1;
      if ((options.scope & GridFindScopeCells) != 0 && FindInRow(row, column, startColumn, options) != nullptr) {
        found = CDovoGridItemID(index, column);
        return TRUE;
      }
      int position = 0;
      if ((options.scope & GridFindScopePreview) != 0 && MatchRowText(row, position, 0, options)) {
        found = CDovoGridItemID(index, -1);
        return TRUE;
      }
    }
    // Only the first row begins part of the way along. This also runs for a row that is not shown,
    // or the next one would be searched in part.
    startColumn = nextRowsStart;
  }
  return FALSE;
}

BOOL CDovoGridCtrl::FindByColumns(CDovoGridItemID& found, const CDovoGridItemID& start,
                                  const GridFindOptions& options) {
  // Preview text belongs to no column, so without the cells there is nothing to walk.
  if ((options.scope & GridFindScopeCells) == 0) return FALSE;
  const std::vector<int> order = VisibleColumns(m_Columns);
  const int step = options.down ? 1 : -1;
  const int nextColumnsStart = options.down ? 0 : static_cast<int>(GetDisplayedRows().GetCount()) - 1;
  int startRow = start.m_nRow;
  // A start column that is not visible has position -1, and the loop does not run.
  for (int position = PositionOf(order, start.m_nColumn); position >= 0 && position < static_cast<int>(order.size());
       position += step) {
    const int column = order[static_cast<size_t>(position)];
    int row = -1;
    if (FindInColumn(column, row, startRow, options) != nullptr) {
      found = CDovoGridItemID(row, column);
      return TRUE;
    }
    startRow = nextColumnsStart;
  }
  return FALSE;
}

CDovoGridItem* CDovoGridCtrl::FindInRow(CDovoGridRow* row, int& column, int startColumn,
                                        const GridFindOptions& options) {
  if (row == nullptr || !row->HasValueField()) return nullptr;
  const std::vector<int> order = VisibleColumns(m_Columns);
  const int step = options.down ? 1 : -1;
  int position = PositionOf(order, startColumn);
  if (position < 0) position = options.down ? 0 : static_cast<int>(order.size()) - 1;
  for (; position >= 0 && position < static_cast<int>(order.size()); position += step) {
    const int candidate = order[static_cast<size_t>(position)];
    if (candidate < 0 || candidate >= row->GetItemCount()) continue;
    // Set before the match is tested, so after a miss it holds the last cell tried; go by the
    // returned item.
    column = candidate;
    if (MatchCellText(row, candidate, options)) return row->GetItem(candidate);
  }
  return nullptr;
}

CDovoGridItem* CDovoGridCtrl::FindInColumn(int column, int& row, int startRow, const GridFindOptions& options) {
  if (column < 0 || column >= GetColumnCount()) return nullptr;
  const std::vector<CDovoGridRow*> rows = RowsOf(GetDisplayedRows());
  const int step = options.down ? 1 : -1;
  for (int index = startRow; index >= 0 && index < static_cast<int>(rows.size()); index += step) {
    CDovoGridRow* candidate = rows[static_cast<size_t>(index)];
    if (column >= candidate->GetItemCount() || !IsRowShown(candidate)) continue;
    row = index;
    if (MatchCellText(candidate, column, options)) return candidate->GetItem(column);
  }
  return nullptr;
}

BOOL CDovoGridCtrl::MatchItemText(CDovoGridItem* item, const GridFindOptions& options) {
  return item != nullptr && GridFindTextMatches(item->GetLabel(), options);
}

BOOL CDovoGridCtrl::MatchCellText(CDovoGridRow* row, int column, const GridFindOptions& options) {
  // Packed cells are matched by label; the searches call GetItem for them only once there is a
  // hit.
  if (row->HasPackedCells()) return GridFindTextMatches(row->GetItemLabel(column), options);
  return MatchItemText(row->GetItem(column), options);
}

BOOL CDovoGridCtrl::MatchRowText(CDovoGridRow* row, int& position, int start, const GridFindOptions& options) {
  if (row == nullptr || options.text == nullptr) return FALSE;
  CString text = row->GetPreviewText();
  CString search(options.text);
  if (options.matchCase) {
    position = text.Find(search, start);
    return position >= 0;
  }
  // Both strings are local copies, so upper-casing them leaves the row and the options alone.
  text.MakeUpper();
  search.MakeUpper();
  return text.Find(search) >= 0;
}

void CDovoGridCtrl::SetFindOptions(GridFindOptions& options, DWORD dialogFlags, DWORD scope) {
  options.down = (dialogFlags & FR_DOWN) != 0;
  options.wholeWord = (dialogFlags & FR_WHOLEWORD) != 0;
  options.matchCase = (dialogFlags & FR_MATCHCASE) != 0;
  options.wholeCell = (scope & GridFindWholeCell) != 0;
  options.byColumns = (scope & GridFindByColumns) != 0;
  // Keeps bits 4 to 7 alone: 0x31 becomes 0x30, and the scope tests see nothing else.
  options.scope = scope & 0xF0;
}
