#include <algorithm>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridScrollBarPicture.h"

namespace {

// Every layout pass sets the bars, mostly to what they already show: a bar
// is drawn again only when what it shows changed.
void ApplyRange(CDovoScrollBar& bar, int total, int page, int position) {
  if (bar.GetSafeHwnd() == nullptr) return;
  const GridScrollBarPicture shown(bar);
  SCROLLINFO info = {sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, total, static_cast<UINT>(page), position, 0};
  bar.SetScrollInfo(&info, FALSE);
  GridScrollBarPicture::SetArrows(bar, total > 0 ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
  bar.EnableWindow(TRUE);
  if (shown.Changed()) bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE);
}

}  // namespace

void CDovoGridCtrl::GetListExtent(CRect& rect) {
  // Virtual rows are one line each and need not exist to be counted.
  if (m_bVirtualMode) {
    rect.bottom = rect.top + m_nVirtualRows * m_nRowHeight;
    return;
  }
  int groupRows = 0;
  int rows = 0;
  INT_PTR shown = 0;
  const auto count = [&groupRows, &rows, &shown](const CList<CDovoGridRow*, CDovoGridRow*>& list) {
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
      CDovoGridRow* row = list.GetNext(pos);
      if (!row->IsVisible()) continue;
      ++shown;
      if (row->IsGroup()) {
        ++groupRows;
      } else {
        rows += row->GetLines();
      }
    }
  };
  // A sorted or grouped list shows every row and every group row made for
  // it. They are counted in the order they were made, which is the order
  // they lie in memory: in the order shown, a million sorted rows are read
  // from all over the heap, and the count took several times as long.
  const bool showsEveryRow = (IsSorted() || IsGrouping()) && !m_bRebuildDisplayList &&
                             m_lstDisplayRows.GetCount() == m_lstRows.GetCount() + m_lstGroupRows.GetCount();
  if (showsEveryRow) {
    count(m_lstRows);
    count(m_lstGroupRows);
  } else {
    count(GetDisplayedRows());
  }
  rect.bottom = rect.top + groupRows * m_nLargeRowHeight + rows * m_nRowHeight;
  const INT_PTR listed = GetDisplayedRows().GetCount();
  m_nOneLineRowsCounted = groupRows == 0 && rows == shown && shown == listed ? listed : -1;
}

void CDovoGridCtrl::SetScrollSizes() {
  CRect extent;
  if (m_nRowHeight != 0) GetListExtent(extent);
  m_nVertScrollPage = m_nRowHeight != 0 ? m_rectList.Height() : 0;
  m_nVertScrollTotal = extent.Height();
  m_nHorzScrollPage = m_rectList.Width();
  m_nHorzScrollTotal = m_Columns.GetTotalWidth();

  const int cx = m_bVertScrollBar ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
  const int cy = m_bHorzScrollBar ? ::GetSystemMetrics(SM_CYHSCROLL) : 0;
  if (m_nVertScrollTotal + cx > m_nVertScrollPage && !m_Columns.IsAutoSize()) m_nHorzScrollPage -= cx;
  if (m_Columns.HasFrozenColumns() && m_nHorzScrollPage > 0) {
    const int frozen = m_Columns.GetFrozenWidth();
    if (frozen >= m_nHorzScrollPage) {
      m_nHorzScrollPage = m_nHorzScrollTotal = 0;
    } else {
      m_nHorzScrollPage -= frozen;
      m_nHorzScrollTotal -= frozen;
    }
  }
  if (m_nHorzScrollTotal > m_nHorzScrollPage || m_bAlwaysHorzScrollBar) m_nVertScrollPage -= cy;

  if (m_wndVertScrollBar.GetSafeHwnd() != nullptr) {
    if (m_nVertScrollTotal <= m_nVertScrollPage) m_nVertScrollPage = m_nVertScrollTotal = 0;
    const int position = m_nRowHeight != 0 ? ClampVertPosition(m_nVertScrollOffset, m_nVertScrollPage) : 0;
    if (position != m_nVertScrollOffset) OnVScrollChanging(position, m_nVertScrollOffset);
    m_nVertScrollOffset = position;
    ApplyRange(m_wndVertScrollBar, m_nVertScrollTotal, m_nVertScrollPage, m_nVertScrollOffset);
  }
  if (m_wndHorzScrollBar.GetSafeHwnd() != nullptr) {
    if (m_nHorzScrollTotal <= m_nHorzScrollPage || m_Columns.IsAutoSize()) m_nHorzScrollPage = m_nHorzScrollTotal = 0;
    m_nHorzScrollOffset =
        std::max(0, std::min(m_nHorzScrollOffset, LastScrollPosition(m_nHorzScrollTotal, m_nHorzScrollPage)));
    ApplyRange(m_wndHorzScrollBar, m_nHorzScrollTotal, m_nHorzScrollPage, m_nHorzScrollOffset);
  }
}
