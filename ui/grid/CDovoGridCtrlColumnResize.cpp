/*
 * Shows a column resize in progress and applies new widths. Either the column follows the mouse
 * live, or two inverted lines mark its left edge and the pointer. Inverting the same rectangle
 * twice restores the pixels, so without live resizing m_rectTrackLine and m_rectTrackAnchor must
 * match what is on the screen.
 */
#include <algorithm>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"

// With the header at 0, indents of 20 in all and columns 100 and 80 wide before the tracked one,
// the result is 120 + 80 = 200, less the scroll offset unless the tracked column is frozen.
int CDovoGridCtrl::GetTrackedColumnLeft() const {
  int left = m_rectHeader.left;
  // The first shown column also spans the indents in front of the cells.
  int extra = GetGroupIndent() + GetRowExtraOffset();
  for (int pos = m_Columns.Begin(); pos != m_Columns.End();) {
    const int column = m_Columns.Next(pos);
    if (column == -1 || column == m_nTrackColumn) break;
    left += m_Columns.GetColumnWidth(column) + extra;
    extra = 0;
  }
  if (!m_Columns.IsColumnFrozen(m_nTrackColumn)) left -= m_nHorzScrollOffset;
  return left;
}

void CDovoGridCtrl::TrackHeader(int x) {
  CClientDC dc(this);
  const BOOL live = m_bLiveColumnResize && !m_Columns.IsAutoSize();
  if (!m_rectTrackLine.IsRectEmpty() && !live) dc.InvertRect(m_rectTrackLine);
  // A negative x only takes the marks away; no width changes.
  if (x < 0) {
    m_rectTrackLine.SetRectEmpty();
    if (!m_rectTrackAnchor.IsRectEmpty()) dc.InvertRect(m_rectTrackAnchor);
    m_rectTrackAnchor.SetRectEmpty();
    return;
  }
  m_rectTrackLine = CRect(x, m_rectList.top, x + 1, m_rectList.bottom);
  const int left = GetTrackedColumnLeft();
  const CRect anchor(left, m_rectList.top, left + 1, m_rectList.bottom);

  if (live) {
    int width = x - left;
    // The indents are part of the span but not of the width: with left at 0, indents of 20 and x
    // at 150, the width is 130.
    if (m_nTrackColumn == m_Columns.GetFirstVisibleColumn()) width -= GetGroupIndent() + GetRowExtraOffset();
    // The base row height is the least width a drag asks for, also when x lies left of the column.
    SetColumnWidth(m_nTrackColumn, std::max(width, m_nBaseRowHeight));
    AdjustLayout();
    if (CDovoGridRow* row = GetCurSel()) {
      row->RepositionButtons();
      InvalidateRect(row->GetRect());
    }
    return;
  }
  if (anchor != m_rectTrackAnchor) {
    if (!m_rectTrackAnchor.IsRectEmpty()) dc.InvertRect(m_rectTrackAnchor);
    m_rectTrackAnchor = anchor;
    dc.InvertRect(m_rectTrackAnchor);
  }
  dc.InvertRect(m_rectTrackLine);
}

BOOL CDovoGridCtrl::SetColumnWidth(int column, int width) {
  if (!m_Columns.LimitColumnWidth(column, width)) return FALSE;
  const BOOL stored = m_Columns.SetColumnWidth(column, width);
  OnAfterLayout();
  RepositionFilterBar();
  return stored;
}

// Ends a column resize without a new width: the tracking marks go.
void CDovoGridCtrl::CancelColumnResize() {
  TrackHeader(-1);
  m_bTracking = FALSE;
  ReleaseGridCapture();
}
