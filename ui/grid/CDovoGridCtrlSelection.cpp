/*
 * Keeps the grid's selection as a list of ranges in m_lstSel and mirrors it in flags on rows and
 * cells. The two are changed separately: adding or resizing a range edits the list, and
 * SelectRangeCells sets or clears the flags, telling the owner before and after. From there the
 * work goes row by row, over the displayed rows or, in virtual mode, the cached pages, and then
 * cell by cell. The list owns its ranges, so whatever takes one out also deletes it. Ranges store
 * column indexes, but which columns lie between two edges depends on the order in which they are
 * shown.
 */
#include <algorithm>
#include <cstddef>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridSelectionMode.h"

namespace {

// The WM_NOTIFY record of a selection change sent to the owner.
struct GridSelNotify {
  // Stays first: SendSelNotify passes the address of this header, and the owner reaches the values
  // behind it from there.
  NMHDR hdr;
  int nTop;
  int nLeft;
  int nBottom;
  int nRight;
  int select;
};
// The owner reads five 32-bit values right behind the header, not a list
// view record.
static_assert(offsetof(GridSelNotify, nTop) == sizeof(NMHDR), "the range follows the header");
static_assert(offsetof(GridSelNotify, select) == sizeof(NMHDR) + 4 * sizeof(int), "five 32-bit values");

// A row span stretches the columns and a column span the rows; with both, the range covers the
// full bounds given. For row 4, column 2 and columns 0 to 5, a row span gives columns 0 to 5 of
// row 4.
CDovoGridRange SpanningRange(CDovoGridItemID id, bool rowSpan, bool columnSpan, int firstColumn, int firstRow,
                             int lastColumn, int lastRow) {
  return CDovoGridRange(rowSpan ? firstColumn : id.m_nColumn, columnSpan ? firstRow : id.m_nRow,
                        rowSpan ? lastColumn : id.m_nColumn, columnSpan ? lastRow : id.m_nRow);
}

}  // namespace

// An index below zero or past the end returns FALSE and leaves the caller's range untouched.
BOOL CDovoGridCtrl::GetSelectionRange(int index, CDovoGridRange& range) const {
  if (index < 0) return FALSE;
  POSITION pos = m_lstSel.GetHeadPosition();
  for (int i = 0; pos != nullptr; ++i) {
    const CDovoGridRange* entry = m_lstSel.GetNext(pos);
    if (i == index) {
      range = *entry;
      return TRUE;
    }
  }
  return FALSE;
}

BOOL CDovoGridCtrl::IsItemInSelection(CDovoGridItemID id) const {
  for (POSITION pos = m_lstSel.GetHeadPosition(); pos != nullptr;) {
    if (IsItemInRange(*m_lstSel.GetNext(pos), id)) return TRUE;
  }
  return FALSE;
}

void CDovoGridCtrl::FreeSelectionRanges(BOOL unselect, BOOL redraw) {
  while (!m_lstSel.IsEmpty()) {
    // The range leaves the list before its cells are unmarked, so an owner that asks about the
    // selection during the notifications no longer finds it. Without unselect the cells keep their
    // flags and no notification goes out.
    CDovoGridRange* range = m_lstSel.RemoveTail();
    if (unselect) SelectRangeCells(*range, FALSE, redraw);
    delete range;
  }
}

// Either adds a range for id or stretches the last one from the active cell to id. It marks no
// cells of the result; that takes a SelectRangeCells call with TRUE afterwards.
BOOL CDovoGridCtrl::UpdateSelectionRange(CDovoGridItemID id, DWORD mode, BOOL newRange, BOOL redraw, int firstColumn,
                                         int firstRow, int lastColumn, int lastRow) {
  CDovoGridRange merged;
  if (newRange) {
    // The active cell is the fixed corner for later extensions. It moves even when the range turns
    // out to be listed already and FALSE is returned.
    m_idActive = id;
    m_idLastSel = id;
    const bool rowSpan = (mode & SelectionRowSpan) != 0 || id.IsRow() || m_bWholeRowSel;
    const bool columnSpan = (mode & SelectionColumnSpan) != 0 || id.IsColumn();
    CDovoGridRange range = SpanningRange(id, rowSpan, columnSpan, firstColumn, firstRow, lastColumn, lastRow);
    UnionRange(&range, GetMergedRangeOfItem(id.m_nRow, id.m_nColumn, m_pSelItemHint, merged));
    ExpandRangeToMergedCells(range);
    for (POSITION pos = m_lstSel.GetHeadPosition(); pos != nullptr;) {
      if (*m_lstSel.GetNext(pos) == range) return FALSE;
    }
    m_lstSel.AddTail(new CDovoGridRange(range));
    return TRUE;
  }

  if (m_idActive.IsNull()) m_idActive = id;
  m_idLastSel = id;
  const CDovoGridRange* currentBlock =
      GetMergedRangeOfItem(m_idActive.m_nRow, m_idActive.m_nColumn, GetCurSelItem(), merged);
  // Gives the code below a tail to work on. These bounds last only until they are computed again
  // from both corners.
  if (m_lstSel.IsEmpty()) {
    const bool rowSpan = (mode & SelectionRowSpan) != 0 || m_idActive.IsRow();
    const bool columnSpan = (mode & SelectionColumnSpan) != 0 || m_idActive.IsColumn();
    CDovoGridRange* first =
        new CDovoGridRange(SpanningRange(m_idActive, rowSpan, columnSpan, firstColumn, firstRow, lastColumn, lastRow));
    UnionRange(first, currentBlock);
    m_lstSel.AddTail(first);
  }
  CDovoGridRange& last = *m_lstSel.GetTail();
  // Unmark the old extent while its bounds are still known. If rows 2 to 8 shrink to 2 to 5, rows
  // 6 to 8 would otherwise stay marked.
  SelectRangeCells(last, FALSE, redraw);
  const bool rowSpan = (mode & SelectionRowSpan) != 0 || m_idActive.IsRow() || id.IsRow() || m_bWholeRowSel;
  const bool columnSpan = (mode & SelectionColumnSpan) != 0 || m_idActive.IsColumn() || id.IsColumn();
  // The bounds are built anew from the two corners, so the range can shrink or flip over the
  // active cell. With row 5, column 2 active and id at row 3, column 4, it becomes columns 2 to 4,
  // rows 3 to 5.
  last.m_nLeft = rowSpan ? firstColumn : std::min(m_idActive.m_nColumn, id.m_nColumn);
  last.m_nRight = rowSpan ? lastColumn : std::max(m_idActive.m_nColumn, id.m_nColumn);
  last.m_nTop = columnSpan ? firstRow : std::min(m_idActive.m_nRow, id.m_nRow);
  last.m_nBottom = columnSpan ? lastRow : std::max(m_idActive.m_nRow, id.m_nRow);
  UnionRange(&last, currentBlock);
  CDovoGridRange target;
  UnionRange(&last, GetMergedRangeOfItem(id.m_nRow, id.m_nColumn, m_pSelItemHint, target));
  ExpandRangeToMergedCells(last);
  return TRUE;
}

// Splits every range that holds the cell, or the row when whole rows count, into the pieces around
// it. The whole old range is unmarked, and the pieces are not marked again here.
BOOL CDovoGridCtrl::RemoveItemFromSelection(CDovoGridItemID id, DWORD mode, BOOL redraw, int firstColumn, int firstRow,
                                            int lastColumn, int lastRow) {
  const bool whole = id.IsRow() || (mode & SelectionRowSpan) != 0 || m_bWholeRowSel;
  const int row = id.m_nRow;
  const int column = id.m_nColumn;
  for (POSITION pos = m_lstSel.GetHeadPosition(); pos != nullptr;) {
    const POSITION current = pos;
    // This moves pos on to the next old range before any insertion, so the loop does not visit the
    // new pieces.
    CDovoGridRange* range = m_lstSel.GetNext(pos);
    if (row < range->m_nTop || row > range->m_nBottom) continue;
    if (!whole && (column < range->m_nLeft || column > range->m_nRight)) continue;
    SelectRangeCells(*range, FALSE, redraw);
    // Each piece goes right after the split range, so they end up in the
    // reverse of this order.
    if (range->m_nTop < row && firstRow < row) {
      CDovoGridRange piece = *range;
      piece.m_nBottom = row - 1;
      m_lstSel.InsertAfter(current, new CDovoGridRange(piece));
    }
    // The side pieces keep the full height and overlap those above and below. Taking row 4, column
    // 2 out of rows 2 to 6, columns 1 to 4 leaves rows 2 to 3 and 5 to 6 at full width, plus
    // column 1 and columns 3 to 4 over rows 2 to 6. Only the removed cell is in none of them.
    if (!whole && range->m_nLeft < column && firstColumn < column) {
      CDovoGridRange piece = *range;
      piece.m_nRight = column - 1;
      m_lstSel.InsertAfter(current, new CDovoGridRange(piece));
    }
    if (!whole && column < range->m_nRight && column < lastColumn) {
      CDovoGridRange piece = *range;
      piece.m_nLeft = column + 1;
      m_lstSel.InsertAfter(current, new CDovoGridRange(piece));
    }
    if (row < range->m_nBottom && row < lastRow) {
      CDovoGridRange piece = *range;
      piece.m_nTop = row + 1;
      m_lstSel.InsertAfter(current, new CDovoGridRange(piece));
    }
    m_lstSel.RemoveAt(current);
    delete range;
  }
  return TRUE;
}

// Grows range in place to take in other. A null other changes nothing, so the result of a
// merged-block lookup can be passed straight in.
void CDovoGridCtrl::UnionRange(CDovoGridRange* range, const CDovoGridRange* other) const {
  if (range == nullptr || other == nullptr) return;
  if (!range->IsValid()) {
    *range = *other;
    return;
  }
  // A column of -1 means other has no column bounds; only its rows are joined then.
  if (other->m_nLeft != -1 && other->m_nRight != -1) {
    if (std::min(other->m_nLeft, other->m_nRight) < range->m_nLeft) range->m_nLeft = other->m_nLeft;
    if (range->m_nRight < std::max(other->m_nLeft, other->m_nRight)) range->m_nRight = other->m_nRight;
  }
  range->m_nTop = std::min(range->m_nTop, std::min(other->m_nTop, other->m_nBottom));
  range->m_nBottom = std::max(range->m_nBottom, std::max(other->m_nTop, other->m_nBottom));
}

BOOL CDovoGridCtrl::IsItemInRange(const CDovoGridRange& range, CDovoGridItemID id) const {
  if (id.IsNull()) return FALSE;
  // A row counts as selected only when the range reaches both the first and the last visible
  // column.
  if (id.IsRow()) {
    const int first = m_Columns.GetFirstVisibleColumn();
    const int last = m_Columns.GetLastVisibleColumn();
    return range.m_nTop <= id.m_nRow && id.m_nRow <= range.m_nBottom && range.m_nLeft <= first &&
           first <= range.m_nRight && range.m_nLeft <= last && last <= range.m_nRight;
  }
  if (id.m_nColumn < 0 || id.m_nColumn >= GetColumnCount()) return FALSE;
  const int position = m_Columns.GetColumnPosition(id.m_nColumn);
  // The conversion overwrites the columns, so it works on a copy. With columns shown in the order
  // 0, 3, 1, 2, a range from 0 to 1 covers positions 0 to 2: column 3 is inside, column 2 is not.
  CDovoGridRange positions = range;
  if (position == -1 || !RangeToDisplayPositions(positions)) return FALSE;
  return range.m_nTop <= id.m_nRow && id.m_nRow <= range.m_nBottom && positions.m_nLeft <= position &&
         position <= positions.m_nRight;
}

// Ranges keep column indexes; what lies between two columns is a matter of
// where they are shown.
BOOL CDovoGridCtrl::RangeToDisplayPositions(CDovoGridRange& range) const {
  const int count = GetColumnCount();
  // On failure the range is left as it was.
  if (range.m_nLeft < 0 || range.m_nLeft >= count || range.m_nRight < 0 || range.m_nRight >= count) return FALSE;
  const int left = m_Columns.GetColumnPosition(range.m_nLeft);
  const int right = m_Columns.GetColumnPosition(range.m_nRight);
  if (left == -1 || right == -1) return FALSE;
  range.m_nLeft = std::min(left, right);
  range.m_nRight = std::max(left, right);
  return TRUE;
}

// Changes flags only, not m_lstSel. Both notifications are sent even for a range that is not
// valid, and they carry the range as given, not the ordered copy.
void CDovoGridCtrl::SelectRangeCells(const CDovoGridRange& range, BOOL select, BOOL redraw) {
  NotifySelChanging(range, select);
  if (range.IsValid()) {
    const CDovoGridRange normal(std::min(range.m_nLeft, range.m_nRight), std::min(range.m_nTop, range.m_nBottom),
                                std::max(range.m_nLeft, range.m_nRight), std::max(range.m_nTop, range.m_nBottom));
    if (m_bVirtualMode) {
      SelectCachedRowCells(normal, select, redraw);
    } else {
      const CList<CDovoGridRow*, CDovoGridRow*>& rows = GetDisplayedRows();
      POSITION pos = FindDisplayedRow(normal.m_nTop);
      // The null test ends the walk when the range reaches below the last displayed row.
      for (int row = normal.m_nTop; row <= normal.m_nBottom && pos != nullptr; ++row) {
        SelectRowCells(rows.GetNext(pos), normal, select, redraw);
      }
    }
  }
  NotifySelChanged(range, select);
}

// Only rows the cache holds are marked; a row it makes later is marked as
// it comes in.
void CDovoGridCtrl::SelectCachedRowCells(const CDovoGridRange& range, BOOL select, BOOL redraw) {
  // Walking the cache instead of the range keeps the cost tied to the rows held, however many rows
  // are selected.
  for (POSITION pos = m_Cache.GetHeadPosition(); pos != nullptr;) {
    const CDovoGridCachePageInfo& page = m_Cache.GetNextPage(pos);
    for (int slot = 0; slot < page.rows.GetSize(); ++slot) {
      const int index = page.firstRow + slot;
      if (page.rows[slot] != nullptr && index >= range.m_nTop && index <= range.m_nBottom)
        SelectRowCells(page.rows[slot], range, select, redraw);
    }
  }
}

void CDovoGridCtrl::SelectRowCells(CDovoGridRow* row, const CDovoGridRange& range, BOOL select, BOOL redraw) {
  const bool invalidate = redraw && GetSafeHwnd() != nullptr;
  // The row and its cells are invalidated as one rectangle: one call to the
  // window system where there was one a cell.
  CRect invalid;
  // Packed cells take a selection of every shown column when their items
  // are made, so that selecting a million rows makes no items.
  const int first = m_Columns.GetFirstVisibleColumn();
  const int last = m_Columns.GetLastVisibleColumn();
  // The edges are ordered by index, not by place, so both ways round are tested. With columns
  // shown as 2, 0, 1, a full row arrives as 1 to 2 while the first shown column is 2.
  const bool wholePacked = row->HasPackedCells() && ((range.m_nLeft == first && range.m_nRight == last) ||
                                                     (range.m_nLeft == last && range.m_nRight == first));
  // Columns come in the order shown: the first edge met opens the span and the other closes it,
  // whichever is left or right.
  bool inside = false;
  for (int pos = m_Columns.Begin(); pos != m_Columns.End() && !wholePacked;) {
    const int column = m_Columns.Next(pos);
    if (column == -1) break;
    const bool edge = column == range.m_nLeft || column == range.m_nRight;
    if (!inside && !edge) continue;
    if (CDovoGridItem* item = row->GetItem(column)) SelectCell(item, select, invalidate ? &invalid : nullptr);
    if (inside && edge) break;
    inside = true;
    // A single column is both edges at once; without this the span would run on to the end of the
    // row.
    if (range.m_nLeft == range.m_nRight) break;
  }
  // A row that cannot be selected can still have its flag cleared, but not set.
  if (!select || row->IsSelectable()) row->m_bSelected = select;
  if (!invalidate) return;
  CRect rowRect = row->GetRect();
  // A cell's border reaches a pixel past its row.
  if (row->IsGroup() || wholePacked) rowRect.InflateRect(1, 1);
  invalid.UnionRect(invalid, rowRect);
  InvalidateRect(invalid);
  if (m_bShowRowMarker) InvalidateRowMarker(row);
}

void CDovoGridCtrl::SelectCell(CDovoGridItem* item, BOOL select, CRect* invalid) {
  // Read before the button moves or goes, so that the place it leaves is painted again.
  const CRect oldButton = item->GetButtonRect();
  item->Select(select);
  // The current cell shows its button while selected.
  if (select && item == GetCurSelItem() && item->HasButton()) {
    item->AdjustButtonRect();
  } else {
    item->EmptyButtonRect();
  }
  if (invalid == nullptr) return;
  CRect cell = item->GetRect();
  cell.InflateRect(1, 1);
  invalid->UnionRect(invalid, cell);
  invalid->UnionRect(invalid, oldButton);
}

// The row marker sits in the row header, or in the row's left margin when
// the row header shows numbers.
void CDovoGridCtrl::InvalidateRowMarker(CDovoGridRow* row) {
  const CRect& rect = row->GetRect();
  if (m_bRowHeaderVisible && !m_bShowRowNumbers) {
    InvalidateRect(CRect(m_rectRowHeader.left, rect.top, m_rectRowHeader.right, rect.bottom));
    return;
  }
  // Without a margin there is no marker to repaint.
  if (row->IsGroup() || GetRowExtraOffset() < 1) return;
  // Frozen columns keep the margin at the list's left while scrolled.
  const bool frozenAndScrolled = m_nHorzScrollOffset > 0 && m_Columns.HasFrozenColumns();
  const int left = frozenAndScrolled ? m_rectList.left : rect.left;
  InvalidateRect(CRect(rect.left, rect.top, GetRowMarginRight(row, left), rect.bottom));
}

// The right edge of the area in front of a row's first cell, from its left.
int CDovoGridCtrl::GetRowMarginRight(CDovoGridRow* row, int left) const {
  // Rows that are sorted but not grouped lie flat. With left 10, an extra offset of 16 and level 2
  // at 12 a level, the edge is 50, or 26 when flat.
  const bool indented = !IsSorted() || IsGrouping();
  return left + GetRowExtraOffset() + (indented ? row->GetHierarchyLevel() * GetHierarchyLevelOffset() : 0);
}

void CDovoGridCtrl::SendSelNotify(int code, const CDovoGridRange& range, BOOL select) {
  GridSelNotify notify = {};
  notify.nTop = range.m_nTop;
  notify.nLeft = range.m_nLeft;
  notify.nBottom = range.m_nBottom;
  notify.nRight = range.m_nRight;
  notify.select = select;
  SendNotify(&notify.hdr, code);
}

void CDovoGridCtrl::NotifySelChanging(const CDovoGridRange& range, BOOL select) {
  // The owner's answer is not looked at, so it cannot hold the change back.
  SendSelNotify(LVN_ITEMCHANGING, range, select);
}

void CDovoGridCtrl::NotifySelChanged(const CDovoGridRange& range, BOOL select) {
  SendSelNotify(LVN_ITEMCHANGED, range, select);
  // The owner is told even without a window, but invalidating needs one. The headers are
  // invalidated whatever redraw was asked for.
  if (GetSafeHwnd() == nullptr) return;
  InvalidateRect(m_rectHeader);
  InvalidateRect(m_rectRowHeader);
}
