#include <initializer_list>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

// Adds a rectangle given in any corner order; an empty one adds nothing.
void UnionNormalizedRect(CRect& accumulated, CRect added) {
  added.NormalizeRect();
  if (added.IsRectEmpty()) return;
  if (accumulated.IsRectEmpty()) {
    accumulated = added;
    return;
  }
  accumulated.UnionRect(accumulated, added);
}

}  // namespace

CRect CDovoGridCtrl::GetRangeRect(const CDovoGridRange& range, BOOL includeRowParts) {
  CRect rect;
  rect.SetRectEmpty();
  const int rows[] = {range.m_nTop, range.m_nBottom};
  for (int index : rows) {
    CDovoGridRow* row = nullptr;
    if (m_bVirtualMode) {
      row = m_Cache.GetRow(index);
    } else if (const POSITION pos = FindDisplayedRow(index)) {
      row = GetDisplayedRows().GetAt(pos);
    }
    if (row != nullptr) AddRowRangeRect(row, range, rect, !includeRowParts);
  }
  return rect;
}

void CDovoGridCtrl::AddRowRangeRect(CDovoGridRow* row, const CDovoGridRange& range, CRect& rect, BOOL cellsOnly) {
  if (!row->IsGroup() || cellsOnly) {
    const int columns[] = {range.m_nLeft, range.m_nRight};
    for (int column : columns) {
      if (const CDovoGridItem* item = row->GetItem(column)) {
        UnionNormalizedRect(rect, item->GetRect());
        UnionNormalizedRect(rect, item->GetButtonRect());
      }
    }
  }
  if (cellsOnly) return;
  if (row->IsGroup()) {
    UnionNormalizedRect(rect, row->GetRect());
  } else if (m_bShowRowMarker && GetRowExtraOffset() >= 1) {
    const CRect& bounds = row->GetRect();
    UnionNormalizedRect(rect, CRect(bounds.left, bounds.top, GetRowMarginRight(row, bounds.left), bounds.bottom));
  }
}

BOOL CDovoGridCtrl::InvalidateRange(const CDovoGridRange& range) {
  CRect rect = GetRangeRect(range, TRUE);
  rect.InflateRect(1, 1);
  return ::InvalidateRect(GetSafeHwnd(), rect, TRUE);
}

void CDovoGridCtrl::InvalidateRect(LPCRECT rect, BOOL erase) {
  if (rect == nullptr || m_hWnd == nullptr) {
    CWnd::InvalidateRect(rect, erase);
    return;
  }
  CRect client;
  GetClientRect(client);
  CRect shown;
  if (!shown.IntersectRect(client, rect)) return;
  // A row wider than the list runs on under the scroll bars. They are
  // windows of their own that the grid's painting never covers: invalidated
  // with the row, they would be drawn again, at the cost of many calls, with
  // nothing of theirs changed.
  CRgn area;
  bool underBar = false;
  for (const CDovoScrollBar* bar : {&m_wndVertScrollBar, &m_wndHorzScrollBar}) {
    if (bar->GetSafeHwnd() == nullptr || !bar->IsWindowVisible()) continue;
    CRect barRect;
    bar->GetWindowRect(barRect);
    ScreenToClient(barRect);
    CRect overlap;
    if (!overlap.IntersectRect(shown, barRect)) continue;
    if (!underBar && !area.CreateRectRgnIndirect(shown)) break;
    underBar = true;
    CRgn barArea;
    if (barArea.CreateRectRgnIndirect(barRect)) area.CombineRgn(&area, &barArea, RGN_DIFF);
  }
  if (underBar) {
    InvalidateRgn(&area, erase);
  } else {
    CWnd::InvalidateRect(shown, erase);
  }
}
