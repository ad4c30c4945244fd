/*
 * Answers whether a row, a column or the whole grid is selected by walking m_lstSel, without
 * changing it. Each range is judged alone: in a grid of ten rows, ranges over rows 0-4 and 5-9 do
 * not add up to a fully selected column.
 */
#include <algorithm>

#include "ui/grid/CDovoGridCtrl.h"

BOOL CDovoGridCtrl::IsRowInSelection(int row, BOOL allColumns) const {
  const int firstColumn = m_Columns.GetFirstVisibleColumn();
  const int lastColumn = m_Columns.GetLastVisibleColumn();
  for (POSITION pos = m_lstSel.GetHeadPosition(); pos != nullptr;) {
    const CDovoGridRange* range = m_lstSel.GetNext(pos);
    if (row < range->m_nTop || row > range->m_nBottom) continue;
    // With allColumns set, the range must run exactly from the first to the last visible column.
    if (!allColumns || (range->m_nLeft == firstColumn && range->m_nRight == lastColumn)) return TRUE;
  }
  return FALSE;
}

BOOL CDovoGridCtrl::IsColumnInSelection(int column, BOOL allRows) const {
  if (column < 0 || column >= m_Columns.GetColumnCount()) return FALSE;
  const int position = m_Columns.GetColumnPosition(column);
  const int lastRow = GetDisplayedRowCount() - 1;
  for (POSITION pos = m_lstSel.GetHeadPosition(); pos != nullptr;) {
    const CDovoGridRange* range = m_lstSel.GetNext(pos);
    // Ranges are kept by column index; what lies between is a matter of
    // display positions.
    const int left = m_Columns.GetColumnPosition(range->m_nLeft);
    const int right = m_Columns.GetColumnPosition(range->m_nRight);
    // A column without a display position can neither match nor bound a range.
    if (position == -1 || left == -1 || right == -1) continue;
    // The ends may be reversed on screen: with left at position 3 and right at position 1,
    // positions 1 to 3 match.
    if (position < std::min(left, right) || position > std::max(left, right)) continue;
    if (!allRows || (range->m_nTop == 0 && range->m_nBottom == lastRow)) return TRUE;
  }
  return FALSE;
}

BOOL CDovoGridCtrl::IsAllSelected() const {
  const int firstColumn = m_Columns.GetFirstVisibleColumn();
  const int lastColumn = m_Columns.GetLastVisibleColumn();
  const int lastRow = GetDisplayedRowCount() - 1;
  for (POSITION pos = m_lstSel.GetHeadPosition(); pos != nullptr;) {
    const CDovoGridRange* range = m_lstSel.GetNext(pos);
    if (range->m_nTop == 0 && range->m_nBottom == lastRow && range->m_nLeft == firstColumn &&
        range->m_nRight == lastColumn) {
      return TRUE;
    }
  }
  return FALSE;
}
