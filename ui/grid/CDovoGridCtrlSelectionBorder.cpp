#include <algorithm>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/looks/core/CDovoVisualManager.h"

CRect CDovoGridCtrl::GetSelectionBorderRect() {
  m_rectSelBorderClip.SetRectEmpty();
  if (!IsSelectionBorderEnabled() || m_lstSel.GetCount() != 1) return CRect();
  const CDovoGridRange& range = *m_lstSel.GetHead();
  CRect border;
  if (m_bFilterEnabled && m_idActive.IsColumn()) {
    // Filtered rows leave gaps in a column: the border runs down the list.
    m_Columns.GetColumnRect(m_idActive.m_nColumn, border);
    border.top = m_rectList.top;
    border.bottom = m_rectList.bottom;
  } else {
    const CRect first = GetRangeCornerRect(CDovoGridItemID(range.m_nTop, range.m_nLeft));
    const CRect second = GetRangeCornerRect(CDovoGridItemID(range.m_nBottom, range.m_nRight));
    border.UnionRect(first, second);
  }
  if (border.IsRectEmpty()) return CRect();
  border.InflateRect(2, 1, 2, 2);
  m_rectSelBorderClip = GetSelectionBorderClip(range, border);
  return border;
}

// The cell's rectangle, or for a whole row the part right of its indent.
CRect CDovoGridCtrl::GetRangeCornerRect(const CDovoGridItemID& id) {
  CDovoGridRow* row = GetRow(id.m_nRow);
  if (row == nullptr) return CRect();
  CDovoGridItem* item = row->GetItem(id.m_nColumn);
  if (item != nullptr) {
    // A merged cell stands for its whole block.
    CDovoGridRange block;
    return item->GetMergedRange(block) ? GetMergedBlockRect(block) : item->GetRect();
  }
  CRect rect = row->GetRect();
  rect.right -= 1;
  const int indent = GetGroupIndent() + GetRowExtraOffset();
  const BOOL scrolledPastFrozen = m_Columns.HasFrozenColumns() && m_nHorzScrollOffset > 0;
  rect.left = std::min<int>((scrolledPastFrozen ? m_rectList.left : rect.left) + indent, rect.right);
  return rect;
}

CRect CDovoGridCtrl::GetSelectionBorderClip(const CDovoGridRange& range, const CRect& border) const {
  CRect clip = border;
  if (m_Columns.HasFrozenColumns() && m_nHorzScrollOffset > 0) {
    // A border of scrolled columns stays out of the frozen ones.
    if (!m_Columns.IsColumnFrozen(range.m_nLeft) && !m_Columns.IsColumnFrozen(range.m_nRight))
      clip.left = std::max<int>(clip.left, m_rectList.left + m_Columns.GetFrozenWidth());
  } else if (m_bRowHeaderVisible) {
    clip.left = std::max<int>(clip.left, m_rectList.left);
  }
  if (m_bFilterBar && !m_rectFilterBar.IsRectEmpty()) clip.top = std::max<int>(clip.top, m_rectFilterBar.bottom);
  return clip;
}

void CDovoGridCtrl::OnDrawSelectionBorder(CDC* dc) {
  if (m_bIsPrinting || IsGrouping() || m_rectSelBorder.IsRectEmpty() || m_rectSelBorderClip.IsRectEmpty()) return;
  CRect clip;
  if (!clip.IntersectRect(m_rectSelBorderClip, m_rectList)) return;
  SelectClip(dc, clip);
  // Only the frame lands: the looks draw it a pixel in, and one that fills
  // inside it would cover the selected cells' text.
  CRect inside = m_rectSelBorder;
  inside.DeflateRect(2, 2);
  dc->ExcludeClipRect(inside);
  CDovoVisualManager::GetInstance()->OnDrawGridSelectionBorder(this, dc, m_rectSelBorder, TRUE, TRUE, TRUE);
  RestoreClip(dc);
}
