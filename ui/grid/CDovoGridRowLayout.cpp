#include <algorithm>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

// A merged cell has its block laid out again; a plain cell keeps its place.
void TellItemPlaced(CDovoGridItem* item) {
  if (item->GetMergedRangeObject() != nullptr) item->OnMergedItemRedraw();
}

}  // namespace

void CDovoGridRow::Reposition(int& y) {
  CDovoGridCtrl& grid = *m_pGrid;
  m_nRowId = grid.m_nRowIdCounter++;
  const CRect oldRect = m_Rect;

  // A flat sorted list shows no hierarchy: collapsed parents hide nothing.
  const bool flat = grid.IsFlatSortedList() != FALSE;
  const bool shown = flat ? !IsFilteredOut() : IsVisible() != FALSE;
  if (!shown) {
    m_Rect.SetRectEmpty();
    OnPosSizeChanged(oldRect);
    return;
  }

  const int left = grid.m_rectList.left;
  const int scroll = grid.m_nHorzScrollOffset;
  const int indent = flat ? 0 : GetHierarchyLevel() * grid.GetHierarchyLevelOffset();
  const int height = m_bGroup ? grid.m_nLargeRowHeight : grid.m_nRowHeight * m_nLines;
  const CDovoGridColumnsInfo& columns = grid.m_Columns;

  CRect rect(left - scroll, y, left - scroll + columns.GetTotalWidth(), y + height);
  OnAdjustRowRect(rect);
  m_Rect = rect;

  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) {
    m_arrItems[i]->m_Rect.SetRectEmpty();
    m_arrItems[i]->m_rectButton.SetRectEmpty();
  }

  const int extra = grid.GetRowExtraOffset();
  int xFixed = left;
  int xScrolled = left - scroll;
  int position = 0;
  for (int pos = columns.Begin(); pos != columns.End();) {
    const int column = columns.Next(pos);
    if (column == -1) break;
    if (column >= GetItemCount()) continue;
    const bool tree = grid.m_nTreeColumn == -1 ? position == 0 : column == grid.m_nTreeColumn;
    int width = columns.GetColumnWidth(column);
    int offset = 0;
    if (tree) {
      offset = extra + indent;
      width += grid.GetGroupIndent() + extra;
    }
    CDovoGridItem* item = m_arrItems[column];
    if (width > 0) {
      const int x = columns.IsColumnFrozen(column) ? xFixed : xScrolled;
      CRect itemRect(x + offset, y, std::min<int>(x + width - 1, m_Rect.right), y + height);
      OnAdjustItemRect(itemRect, item);
      item->m_Rect = itemRect;
      if (!item->m_rectButton.IsRectEmpty()) {
        item->m_rectButton.top = itemRect.top + 1;
        item->m_rectButton.bottom = itemRect.bottom;
      }
    }
    TellItemPlaced(item);
    xFixed += width;
    xScrolled += width;
    ++position;
  }
  y += m_Rect.Height();
  OnPosSizeChanged(oldRect);
}

void CDovoGridRow::Shift(int dx, int dy) {
  CDovoGridCtrl& grid = *m_pGrid;
  const CDovoGridColumnsInfo& columns = grid.m_Columns;
  const BOOL frozen = columns.HasFrozenColumns();
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) {
    CDovoGridItem* item = m_arrItems[i];
    if (item->m_Rect.IsRectEmpty()) continue;
    if (!frozen || !columns.IsColumnFrozen(item->m_iColumn) || dy != 0) {
      item->m_Rect.OffsetRect(dx, dy);
      TellItemPlaced(item);
    } else if (grid.GetSafeHwnd() != nullptr) {
      // A frozen cell stays while the others scroll under it.
      CRect stay = item->m_Rect;
      stay.right += 2;
      grid.InvalidateRect(stay, TRUE);
    }
  }
  if (m_bGroup && frozen && dy == 0 && grid.GetSafeHwnd() != nullptr) {
    CRect frozenPart = m_Rect;
    frozenPart.right = grid.m_rectList.left + columns.GetFrozenWidth();
    grid.InvalidateRect(frozenPart, TRUE);
  }
  if (!m_Rect.IsRectEmpty()) {
    const CRect oldRect = m_Rect;
    m_Rect.OffsetRect(dx, dy);
    OnPosSizeChanged(oldRect);
  }
}

void CDovoGridRow::RepositionButtons() {
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) {
    CDovoGridItem* item = m_arrItems[i];
    if (item->m_rectButton.IsRectEmpty() || !item->HasButton()) continue;
    item->AdjustButtonRect();
    if (m_pGrid->GetSafeHwnd() != nullptr) m_pGrid->InvalidateRect(item->m_rectButton, TRUE);
  }
}

CRect CDovoGridRow::GetNameTooltipRect() {
  if (m_Rect.IsRectEmpty()) return CRect();
  int left = m_Rect.left;
  if (m_bGroup && !m_lstSubItems.IsEmpty() && !m_pGrid->IsFlatSortedList()) {
    left += GetHierarchyLevel() * m_pGrid->GetHierarchyLevelOffset() +
            std::max(m_pGrid->m_nButtonWidth, m_pGrid->GetRowExtraOffset());
  }
  return left < m_Rect.right ? CRect(left, m_Rect.top, m_Rect.right, m_Rect.bottom) : CRect();
}
