#include <algorithm>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"

int CDovoGridCtrl::GetDisplayedRowCount() const {
  return m_bVirtualMode ? m_nVirtualRows : static_cast<int>(GetDisplayedRows().GetCount());
}

// The rows shown whole on the page, walking from the start index; first and
// last are the indexes of the first and last of them, -1 when none is.
int CDovoGridCtrl::GetPageRows(int& first, int& last, int start) const {
  first = last = -1;
  const CList<CDovoGridRow*, CDovoGridRow*>& rows = GetDisplayedRows();
  int count = 0;
  int index = std::max(start, 0);
  for (POSITION pos = FindDisplayedRow(index); pos != nullptr; ++index) {
    const CRect& rect = rows.GetNext(pos)->GetRect();
    if (rect.IsRectEmpty()) continue;
    if (rect.bottom >= m_rectList.bottom) {
      last = index - 1;
      return count;
    }
    if (rect.bottom > m_rectList.top) {
      if (count++ == 0) first = index;
      last = index;
    }
  }
  return count;
}

// The index reached after meeting count visible rows from start (start
// included), or the last visible one met before the list ends.
int CDovoGridCtrl::StepVisibleRows(int start, int count, BOOL forward) {
  if (count <= 0 || start < 0) return start;
  if (m_bVirtualMode) return std::max(0, std::min(forward ? start + count : start - count, m_nVirtualRows));
  const CList<CDovoGridRow*, CDovoGridRow*>& rows = GetDisplayedRows();
  int reached = start;
  int index = start;
  for (POSITION pos = FindDisplayedRow(start); pos != nullptr && count > 0; index += forward ? 1 : -1) {
    CDovoGridRow* row = forward ? rows.GetNext(pos) : rows.GetPrev(pos);
    if (!IsRowNavigable(row)) continue;
    reached = index;
    --count;
  }
  return reached;
}

BOOL CDovoGridCtrl::IsRowNavigable(CDovoGridRow* row) {
  if (row == nullptr || IsRowFilteredOut(row)) return FALSE;
  return m_bVirtualMode || IsFlatSortedList() || row->IsVisible();
}
