#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridScrollBarPicture.h"

void CDovoGridCtrl::EnsureVisible(CDovoGridRow* row, BOOL expandParents) {
  if (row == nullptr || m_nRowHeight == 0) return;
  if (expandParents && (!IsSorted() || IsGrouping())) {
    for (CDovoGridRow* parent = row->GetParent(); parent != nullptr; parent = parent->GetParent()) parent->Expand(TRUE);
  }
  ScrollRowIntoView(row);

  CDovoGridItem* target = m_pSelItem;
  if (m_bVirtualMode) {
    const CDovoGridItemID id = !m_bSingleSel && !m_idLastSel.IsNull() ? m_idLastSel : m_idActive;
    CDovoGridRow* cached = GetCachedRow(id.m_nRow);
    target = cached != nullptr ? cached->GetItem(id.m_nColumn) : nullptr;
  } else if (!m_bSingleSel && m_pLastSelItem != nullptr) {
    target = m_pLastSelItem;
  }
  if (target == nullptr) return;
  const CRect& cell = target->GetRect();
  const int limit = GetScrolledLeftLimit(target->GetColumnId());
  if (cell.left >= limit - 1 && cell.right <= m_rectList.right) return;
  const int position = cell.right > m_rectList.right ? cell.right - m_rectList.right + m_nHorzScrollOffset
                                                     : cell.left - limit + m_nHorzScrollOffset;
  ScrollTo(WM_HSCROLL, position);
  if (!target->GetButtonRect().IsRectEmpty()) RedrawCellButton(target);
}

void CDovoGridCtrl::ScrollRowIntoView(CDovoGridRow* row) {
  const CRect& rect = row->GetRect();
  if (rect.top >= m_rectList.top - 1 && rect.bottom <= m_rectList.bottom) return;
  // The current cell's button is hidden while the rows move.
  if (m_pSelItem != nullptr) {
    const CRect button = m_pSelItem->GetButtonRect();
    m_pSelItem->EmptyButtonRect();
    // An empty rectangle would still paint what the selection change left
    // invalid, only for the scroll to move it and paint again.
    if (GetSafeHwnd() != nullptr && !button.IsRectEmpty())
      RedrawWindow(button, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
  const int position = rect.bottom > m_rectList.bottom ? rect.bottom - m_rectList.bottom + m_nVertScrollOffset
                                                       : rect.top - m_rectList.top + m_nVertScrollOffset;
  ScrollTo(WM_VSCROLL, position);
  if (m_pSelItem != nullptr && !m_pSelItem->GetButtonRect().IsRectEmpty()) RedrawCellButton(m_pSelItem);
}

int CDovoGridCtrl::EnsureColumnVisible(int column) {
  CRect header;
  m_Columns.GetColumnRect(column, header);
  const int limit = GetScrolledLeftLimit(column);
  if (header.left >= limit - 1 && header.right <= m_rectList.right) return header.right;
  const int position = header.right > m_rectList.right ? header.right - m_rectList.right + m_nHorzScrollOffset
                                                       : header.left - limit + m_nHorzScrollOffset;
  return ScrollTo(WM_HSCROLL, position);
}

// Scrolled columns pass under the frozen ones.
int CDovoGridCtrl::GetScrolledLeftLimit(int column) const {
  const bool underFrozen = m_nHorzScrollOffset > 0 && m_Columns.HasFrozenColumns() && !m_Columns.IsColumnFrozen(column);
  return m_rectList.left + (underFrozen ? m_Columns.GetFrozenWidth() : 0);
}

void CDovoGridCtrl::RedrawCellButton(CDovoGridItem* item) {
  item->AdjustButtonRect();
  if (GetSafeHwnd() != nullptr)
    RedrawWindow(item->GetButtonRect(), nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Scrolling goes through the grid's own scroll message handling.
void CDovoGridCtrl::SendScroll(UINT message, UINT code) {
  if (GetSafeHwnd() != nullptr) SendMessage(message, MAKEWPARAM(code, 0), 0);
}

// The handlers are called directly: a scroll message carries only 16 bits of
// position, and a tall list scrolls further than that. The grid's own scroll
// goes through while the mouse selects: dragging the selection scrolls by it.
int CDovoGridCtrl::ScrollTo(UINT message, int position) {
  if (GetSafeHwnd() == nullptr) return 0;
  CDovoScrollBar& bar = message == WM_VSCROLL ? m_wndVertScrollBar : m_wndHorzScrollBar;
  const GridScrollBarPicture shown(bar);
  if (bar.GetSafeHwnd() != nullptr) bar.SetScrollPos(position, FALSE);
  if (message == WM_VSCROLL)
    ScrollVertByCode(SB_THUMBPOSITION, static_cast<UINT>(position), nullptr, shown);
  else
    ScrollHorzByCode(SB_THUMBPOSITION, static_cast<UINT>(position), nullptr, shown);
  return 0;
}
