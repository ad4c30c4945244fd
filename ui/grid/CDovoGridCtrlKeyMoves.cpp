/*
 * Carries out the keyboard moves of the selection: by row, by cell, by page and to the first or
 * last row. Each move takes its start from the GetMoveStart methods, works out a target id and
 * hands it to SetCurSel with GetMoveMode, so the same code serves plain and Shift-extended moves.
 * Neighbours are mostly found by hit tests on the laid-out rectangles, so scrolling during a
 * search means probing again. Where no target is found, most moves just scroll to the end they
 * were heading for.
 */
#include <algorithm>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridSelectionMode.h"

// A move starts from the moving end of the selection while Shift extends
// it, else from the current cell.
CDovoGridItemID CDovoGridCtrl::GetMoveStartID() const { return IsExtending() ? m_idLastSel : m_idActive; }

CDovoGridRow* CDovoGridCtrl::GetMoveStartRow() {
  // Virtual mode looks the row up by its index instead of using the stored row pointers, and the
  // lookup can return null.
  if (m_bVirtualMode) return GetCachedRow(GetMoveStartID().m_nRow);
  return IsExtending() ? m_pLastSelRow : m_pSelRow;
}

CDovoGridItem* CDovoGridCtrl::GetMoveStartItem() {
  if (m_bVirtualMode) {
    CDovoGridRow* row = GetMoveStartRow();
    return row != nullptr ? row->GetItem(GetMoveStartID().m_nColumn) : nullptr;
  }
  return IsExtending() ? m_pLastSelItem : m_pSelItem;
}

void CDovoGridCtrl::StartAtFirstCell() {
  SetCurSel(CDovoGridItemID(0, 0), SelectionClear | SelectionItem, TRUE);
  SendScroll(WM_VSCROLL, SB_TOP);
}

// The column of the start cell is kept; only the row changes. With no current row the move selects
// the first cell instead.
void CDovoGridCtrl::MoveVertically(BOOL up) {
  if (GetCurSel() == nullptr) {
    StartAtFirstCell();
    return;
  }
  const CDovoGridItemID start = GetMoveStartID();
  CDovoGridRow* row = GetMoveStartRow();
  if (row == nullptr) return;
  CDovoGridRow* target = ProbeNextRow(row, GetMoveStartItem(), start.m_nColumn, up);
  if (target == nullptr) {
    // Nothing lies above, so the list scrolls fully up, which also shows whatever precedes the
    // first row that can be selected.
    if (up) SendScroll(WM_VSCROLL, SB_TOP);
    return;
  }
  const CDovoGridItemID id(target->GetRowId(), start.m_nColumn);
  if (id.IsNull()) return;
  m_bHoldUpdateWindow = TRUE;
  SetCurSel(id, GetMoveMode(), TRUE);
  m_bHoldUpdateWindow = FALSE;
  EnsureVisible(target, FALSE);
}

// The row above or below, found by a hit test just past the row's edge (or
// past its merged block's edge); rows that cannot be selected are passed
// over, scrolling a line when the next probe leaves the list area.
CDovoGridRow* CDovoGridCtrl::ProbeNextRow(CDovoGridRow* row, CDovoGridItem* item, int column, BOOL up) {
  // The distance from the list edge at which a probe may still scroll; it grows by one row height
  // for each row passed over.
  int skip = m_nRowHeight;
  for (bool first = true;; first = false) {
    CPoint point = ProbePoint(row, item, up);
    if (!first && NearListEdge(point.y, skip, up)) {
      SendScroll(WM_VSCROLL, up ? SB_LINEUP : SB_LINEDOWN);
      // The scroll moved the rows, so the point is taken again from the row's new rectangle.
      point = ProbePoint(row, item, up);
    }
    CDovoGridItemID id;
    CDovoGridItem* hitItem = nullptr;
    CDovoGridRow* target = HitTest(point, id, hitItem, nullptr, TRUE);
    // Hitting the same row again means no progress, and returning it ends the loop.
    if (target == nullptr || target->IsSelectable() || target == row) return target;
    row = target;
    item = row->GetItem(column);
    skip += m_nRowHeight;
  }
}

// A point two pixels beyond the row, near its right edge. A row with its bottom at 120 is probed
// at 122, but if the item's merged block reaches down to 160 the probe goes to 162, so that the
// move leaves the whole block.
CPoint CDovoGridCtrl::ProbePoint(CDovoGridRow* row, CDovoGridItem* item, BOOL up) const {
  CRect probe = row->GetRect();
  if (item != nullptr && item->GetMergedRangeObject() != nullptr) {
    const CRect block = item->GetMergedRect();
    if (up) {
      probe.top = block.top;
    } else {
      probe.bottom = block.bottom;
    }
  }
  return CPoint(probe.right - 1, up ? probe.top - 2 : probe.bottom + 2);
}

// TRUE when y is outside the list by at most skip and there is still something to scroll to.
// Moving up with the list top at 60 and a skip of 40, y from 20 to 59 qualifies.
BOOL CDovoGridCtrl::NearListEdge(int y, int skip, BOOL up) const {
  if (up) return m_nVertScrollOffset > 0 && y < m_rectList.top && y >= m_rectList.top - skip;
  return m_nVertScrollOffset < m_nVertScrollTotal && y > m_rectList.bottom && y <= m_rectList.bottom + skip;
}

void CDovoGridCtrl::MoveHorizontally(BOOL left) {
  CDovoGridRow* row = GetMoveStartRow();
  CDovoGridItem* item = GetMoveStartItem();
  CDovoGridItem* hint = nullptr;
  CDovoGridItemID target;
  if (item != nullptr) {
    target = FindSideTarget(row, item, left, hint);
  } else if (row != nullptr && !left) {
    // A row without a current cell is entered from its first visible column; moving left from
    // there only scrolls.
    target = CDovoGridItemID(row->GetRowId(), m_Columns.GetFirstVisibleColumn());
  }
  if (target.IsNull() || row == nullptr) {
    SendScroll(WM_HSCROLL, left ? SB_LEFT : SB_RIGHT);
    return;
  }
  if (target.IsRow()) {
    // A target without a column means the move ran past the outermost cell. It selects the whole
    // row only when going left with the list already scrolled fully left.
    if (!left || m_nHorzScrollOffset > 0) {
      SendScroll(WM_HSCROLL, left ? SB_LEFT : SB_RIGHT);
      return;
    }
    if (IsExtending()) return;
  }
  // The item found by the hit test is offered to SetCurSel for this one call and cleared right
  // after, so no later selection sees a stale pointer.
  m_pSelItemHint = m_bVirtualMode ? nullptr : hint;
  SetCurSel(target, GetMoveMode(), TRUE);
  m_pSelItemHint = nullptr;
  EnsureVisible(row, FALSE);
}

// The cell beside the item (beside its merged block): by display position
// in virtual mode, else by the row's hit test just past the edge.
CDovoGridItemID CDovoGridCtrl::FindSideTarget(CDovoGridRow* row, CDovoGridItem* item, BOOL left, CDovoGridItem*& hint) {
  const int rowId = row != nullptr ? row->GetRowId() : -1;
  if (m_bVirtualMode) {
    int position = m_Columns.GetColumnPosition(item->GetColumnId());
    CDovoGridRange block;
    if (item->GetMergedRange(block)) {
      const int a = m_Columns.GetColumnPosition(block.m_nLeft);
      const int b = m_Columns.GetColumnPosition(block.m_nRight);
      // Columns may be displayed in another order than their ids, so the block's outer edge is the
      // smaller or larger position. Ends at positions 5 and 3 make a left move start from 3 and a
      // right move from 5.
      position = left ? std::min(a, b) : std::max(a, b);
    }
    const int shown = m_Columns.End();
    int column = -1;
    if (left && position > 0) column = m_Columns.GetColumnAtPosition(position - 1);
    // With End() at 6, position 4 still steps to 5, while position 5 leaves column at -1.
    if (!left && position >= 0 && position <= shown - 2) column = m_Columns.GetColumnAtPosition(position + 1);
    return CDovoGridItemID(rowId, column);
  }
  CRect rect = item->GetRect();
  if (item->GetMergedRangeObject() != nullptr) {
    const CRect block = item->GetMergedRect();
    rect.left = block.left;
    rect.right = block.right;
  }
  if (row == nullptr) return CDovoGridItemID();
  int column = -1;
  CDovoGridItem* found = nullptr;
  // Only the sides come from the merged block; the height stays that of the item, so the probe
  // remains in the current row.
  const CPoint probe(left ? rect.left - 2 : rect.right + 2, rect.bottom - 1);
  if (row->HitTest(probe, column, found) == nullptr || found == nullptr) return CDovoGridItemID();
  hint = found;
  return CDovoGridItemID(rowId, column);
}

void CDovoGridCtrl::MovePage(BOOL down) {
  if (GetCurSel() == nullptr) {
    StartAtFirstCell();
    return;
  }
  if (m_nVertScrollPage == 0) return;
  const CDovoGridItemID start = GetMoveStartID();
  CDovoGridRow* row = GetMoveStartRow();
  if (row == nullptr) return;
  const CRect& rect = row->GetRect();
  // One row of the old page stays in view: a row top of 100, a page of 400 and a row height of 20
  // probe at 480. The second bound makes sure that a very small page still leaves the current row.
  const int y = down ? std::max(rect.top + m_nVertScrollPage - m_nRowHeight, rect.bottom + 1)
                     : std::min(rect.bottom - m_nVertScrollPage + m_nRowHeight, rect.top - 1);
  CDovoGridItemID id;
  CDovoGridItem* item = nullptr;
  CDovoGridItemID target;
  if (CDovoGridRow* hit = HitTest(CPoint(rect.right - 1, y), id, item, nullptr, TRUE)) {
    target = CDovoGridItemID(hit->GetRowId(), start.m_nColumn);
  } else {
    int first = -1;
    int last = -1;
    // Without a row at the probe the page is counted in rows, at least one, and the result is held
    // within the displayed rows.
    const int pageRows = std::max(GetPageRows(first, last, m_nFirstVisibleRow), 1);
    const int reached = StepVisibleRows(row->GetRowId(), pageRows, down);
    const int lastRow = GetDisplayedRowCount() - 1;
    target = CDovoGridItemID(down ? std::min(reached, lastRow) : std::max(reached, 0), start.m_nColumn);
  }
  if (target.IsNull()) return;
  // The page's scroll draws the new selection with the rows it brings.
  m_bHoldUpdateWindow = TRUE;
  SetCurSel(target, GetMoveMode(), TRUE);
  m_bHoldUpdateWindow = FALSE;

  // Read again after SetCurSel, this is the row the selection has just moved to.
  CDovoGridRow* moved = GetMoveStartRow();
  if (moved == nullptr) {
    SendScroll(WM_VSCROLL, down ? SB_BOTTOM : SB_TOP);
    return;
  }
  EnsureVisible(moved, FALSE);
  // A page may end on a row that cannot be selected: step back off it.
  if (!moved->IsSelectable()) SendKeyDown(down ? VK_UP : VK_DOWN);
}

// Goes to the first or last displayed row and keeps the column, which is 0 when there is no
// selection yet.
void CDovoGridCtrl::MoveToRowEnd(BOOL end) {
  int target = end ? GetDisplayedRowCount() - 1 : 0;
  int column = 0;
  if (IsExtending() && !m_idLastSel.IsNull()) {
    column = m_idLastSel.m_nColumn;
  } else if (!m_idActive.IsNull()) {
    column = m_idActive.m_nColumn;
  }
  CDovoGridRow* row = GetRow(target);
  // An end row that cannot be navigated to is left by one step back into the list.
  if (row != nullptr && !IsRowNavigable(row)) target = StepVisibleRows(target, 1, !end);
  SetCurSel(CDovoGridItemID(target, column), GetMoveMode(), TRUE);
  SendScroll(WM_VSCROLL, end ? SB_BOTTOM : SB_TOP);
  CDovoGridRow* current = GetCurSel();
  if (current != nullptr && !current->IsSelectable()) SendKeyDown(end ? VK_UP : VK_DOWN);
}
