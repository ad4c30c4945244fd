/*
 * Lays out the filter bar: an edit box in line with each column that has one, and a clear button
 * in the corner across the row header's width. RepositionFilterBar works out the strip left for
 * the boxes and hands it to the two placing methods. Each of them hides its window when the
 * clipped place is too small, and otherwise shows and moves it.
 */
#include <algorithm>

#include "ui/grid/CDovoGridCtrl.h"

void CDovoGridCtrl::RepositionFilterBar() {
  if (!m_bFilterBar) return;
  CRect work = m_rectFilterBar;
  work.left += m_rectRowHeader.Width();
  if (m_bVertScrollBar && m_nVertScrollTotal > 0) work.right -= ::GetSystemMetrics(SM_CXVSCROLL);
  if (m_btnClearFilter.GetSafeHwnd() != nullptr) PlaceClearFilterButton(work);
  for (int column = 0; column < m_Columns.GetColumnCount(); ++column) PlaceFilterBarEdit(column, work);
}

void CDovoGridCtrl::PlaceClearFilterButton(const CRect& work) {
  CRect rect(m_rectFilterBar.left, m_rectFilterBar.top,
             std::min<int>(m_rectFilterBar.left + m_rectRowHeader.Width(), work.right), m_rectFilterBar.bottom);
  // An empty filter list leaves nothing to clear, so the button goes then too.
  if (m_rectFilterBar.IsRectEmpty() || rect.Width() < m_nBaseRowHeight || m_FilterParams.lstParams.IsEmpty()) {
    m_btnClearFilter.ShowWindow(SW_HIDE);
    return;
  }
  if (!m_btnClearFilter.IsWindowVisible()) m_btnClearFilter.ShowWindow(SW_SHOWNOACTIVATE);
  m_btnClearFilter.SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                                SWP_NOACTIVATE | SWP_NOZORDER);
  m_btnClearFilter.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CDovoGridCtrl::PlaceFilterBarEdit(int column, const CRect& work) {
  CWnd* edit = m_Columns.GetColumnFilterEdit(column);
  if (edit == nullptr || edit->GetSafeHwnd() == nullptr) return;
  CRect rect;
  m_Columns.GetColumnRect(column, rect);
  rect.top = m_rectFilterBar.top;
  rect.bottom = m_rectFilterBar.bottom - 1;
  // Scrolled columns slide under the frozen ones.
  const int frozenWidth = m_Columns.IsColumnFrozen(column) ? 0 : m_Columns.GetFrozenWidth();
  // With work.left at 20 and 100 of frozen width, a scrolled column from 60 to 200 gets a box from
  // 120 to 199.
  rect.left = std::max<int>(rect.left, work.left + frozenWidth);
  rect.right = std::min<int>(rect.right - 1, work.right);
  if (rect.Width() < 2 * m_nBaseRowHeight || m_rectFilterBar.IsRectEmpty()) {
    edit->ShowWindow(SW_HIDE);
    return;
  }
  if (!edit->IsWindowVisible()) {
    edit->ShowWindow(SW_SHOWNOACTIVATE);
    // Only a box that was hidden takes the focus back here, so laying out visible boxes does not
    // move it.
    if (column == m_nFilterBarFocus) edit->SetFocus();
  }
  edit->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  edit->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
}
