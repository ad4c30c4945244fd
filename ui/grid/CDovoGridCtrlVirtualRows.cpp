#include <algorithm>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

CDovoGridRow* CDovoGridCtrl::GetCachedRow(int index) {
  if (index < 0 || index >= m_nVirtualRows) return nullptr;
  if (CDovoGridRow* cached = m_Cache.GetRow(index)) return cached;
  CDovoGridRow* row = CreateVirtualRow(index);
  if (row == nullptr) return nullptr;
  row->AttachToGrid(this);
  const auto inUse = [this](int cached, const CDovoGridRow& candidate) { return IsVirtualRowInUse(cached, candidate); };
  if (!m_Cache.SetRow(index, row, inUse)) {
    delete row;
    return nullptr;
  }
  PlaceVirtualRow(row, index);
  // A row made after the selection was takes its part of it.
  for (POSITION pos = m_lstSel.GetHeadPosition(); pos != nullptr;) {
    const CDovoGridRange& range = *m_lstSel.GetNext(pos);
    if (index >= std::min(range.m_nTop, range.m_nBottom) && index <= std::max(range.m_nTop, range.m_nBottom))
      SelectRowCells(row, range, TRUE, FALSE);
  }
  return row;
}

// Edits end with the current row, so a row in edit is the current one
// unless a derived grid opened an editor elsewhere.
bool CDovoGridCtrl::IsVirtualRowInUse(int index, const CDovoGridRow& row) const {
  return index == m_idActive.m_nRow || index == m_idLastSel.m_nRow || row.IsInPlaceEditing();
}

CRect CDovoGridCtrl::GetVirtualRowRect(int index) const {
  if (index < 0 || index >= m_nVirtualRows) return CRect();
  const int left = m_rectList.left - m_nHorzScrollOffset;
  const int top = m_rectList.top + index * m_nRowHeight - m_nVertScrollOffset - 1;
  return CRect(left, top, left + m_Columns.GetTotalWidth(), top + m_nRowHeight);
}

// Rows lie one row height apart from the top of the list, each where its
// index puts it; the cells follow the column widths as the rows lay them
// out, the tree column (or the first shown) taking the indents in front.
CDovoGridItemID CDovoGridCtrl::HitTestVirtual(CPoint point, int* area) const {
  if (m_nRowHeight <= 0) return CDovoGridItemID();
  const int offset = point.y + m_nVertScrollOffset - m_rectList.top + 1;
  if (offset < 0 || offset / m_nRowHeight >= m_nVirtualRows) return CDovoGridItemID();
  const int row = offset / m_nRowHeight;
  if (!GetVirtualRowRect(row).PtInRect(point)) return CDovoGridItemID();
  const int rowLeft = m_rectList.left - m_nHorzScrollOffset;

  const int extra = GetRowExtraOffset();
  int xFixed = m_rectList.left;
  int xScrolled = rowLeft;
  int position = 0;
  for (int pos = m_Columns.Begin(); pos != m_Columns.End(); ++position) {
    const int column = m_Columns.Next(pos);
    if (column == -1) break;
    const bool tree = m_nTreeColumn == -1 ? position == 0 : column == m_nTreeColumn;
    const int width = m_Columns.GetColumnWidth(column) + (tree ? GetGroupIndent() + extra : 0);
    const int left = (m_Columns.IsColumnFrozen(column) ? xFixed : xScrolled) + (tree ? extra : 0);
    const int right = (m_Columns.IsColumnFrozen(column) ? xFixed : xScrolled) + width - 1;
    // A cell's hit area reaches one pixel past its right edge.
    if (width > 0 && point.x >= left && point.x <= right) {
      if (area != nullptr) *area = 2;
      return CDovoGridItemID(row, column);
    }
    xFixed += width;
    xScrolled += width;
  }
  if (area != nullptr) *area = 1;
  return CDovoGridItemID(row, -1);
}
