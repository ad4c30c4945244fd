/*
 * Finds the header column or divider under a point by walking the shown columns with the same
 * indents and scroll offset as GetColumnRect.
 */
#include <cstdlib>

#include "ui/grid/CDovoGridColumnsInfo.h"
#include "ui/grid/CDovoGridCtrl.h"

int CDovoGridColumnsInfo::HitTestColumn(CPoint point, BOOL dividerOnly, int margin, int* area) const {
  if (m_pGrid == nullptr || !m_pGrid->m_rectHeader.PtInRect(point)) return -1;
  const CRect& header = m_pGrid->m_rectHeader;
  // The first column also spans the indents in front of the cells.
  int extra = m_pGrid->GetGroupIndent() + m_pGrid->GetRowExtraOffset();
  int x = header.left;
  int position = 0;
  for (int pos = Begin(); pos != End(); ++position) {
    const int column = Next(pos);
    if (column == -1) break;
    const int width = GetColumnWidth(column) + extra;
    extra = 0;
    const int left = position >= m_nFrozenColumns ? x - m_pGrid->m_nHorzScrollOffset : x;
    x += width;
    const int right = left + width;
    // With an edge at 100 and a margin of 3, x from 97 to 103 hits this column's divider and 104
    // goes on to the next column. Frozen columns come first in the walk, so they win over columns
    // scrolled beneath them.
    if (right + margin < point.x) continue;
    if (std::abs(point.x - right) <= margin) {
      if (area != nullptr) *area = 1;
      return column;
    }
    if (dividerOnly) return -1;
    if (area != nullptr) {
      CRect button;
      m_pGrid->GetHeaderFilterButtonRect(button, CRect(left, header.top, right, header.bottom), column);
      *area = button.PtInRect(point) ? 2 : 0;
    }
    return column;
  }
  return -1;
}
