#include <algorithm>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"

void CDovoGridCtrl::AdjustLayout() {
  if (GetSafeHwnd() == nullptr || m_bInAdjustLayout) return;
  m_bInAdjustLayout = TRUE;

  if (m_bRebuildDisplayList) ReposRows();
  SetRowHeight();

  CRect client;
  GetClientRect(client);
  m_rectHeader.SetRectEmpty();
  if (m_bHeaderVisible) m_rectHeader.SetRect(client.left, client.top, client.right, client.top + m_nBaseRowHeight + 4);
  m_rectList.SetRect(client.left, std::max<int>(client.top, m_rectHeader.bottom), client.right, client.bottom);
  m_Columns.RecalcWidths(m_rectList.Width(), -1);

  ReposRows();
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  m_bInAdjustLayout = FALSE;
}

void CDovoGridCtrl::SetRowHeight() {
  CClientDC dc(this);
  HFONT font = m_hFont != nullptr ? m_hFont : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  HGDIOBJ oldFont = ::SelectObject(dc.GetSafeHdc(), font);
  TEXTMETRIC metrics = {};
  ::GetTextMetrics(dc.GetSafeHdc(), &metrics);
  ::SelectObject(dc.GetSafeHdc(), oldFont);
  m_nBaseRowHeight = metrics.tmHeight + 4;
  m_nRowHeight = m_nBaseRowHeight;
  m_nLargeRowHeight = m_nBaseRowHeight;
  m_nButtonWidth = m_nBaseRowHeight;
}

void CDovoGridCtrl::ReposRows() {
  m_nFirstVisibleRow = -1;
  if (m_bRebuildDisplayList) {
    SetCurSel(CDovoGridItemID(), 0, FALSE);
    m_pLastSelItem = nullptr;
  }
  m_nRowIdCounter = 0;
  int y = m_rectList.top - 1;
  m_bRebuildDisplayList = FALSE;

  int index = 0;
  for (POSITION pos = m_lstRows.GetHeadPosition(); pos != nullptr; ++index) {
    CDovoGridRow* row = m_lstRows.GetNext(pos);
    row->Reposition(y);
    if (m_nFirstVisibleRow == -1 && row->GetRect().bottom >= m_rectList.top) m_nFirstVisibleRow = index;
  }
}

int CDovoGridCtrl::GetRowExtraOffset() const { return m_bRowHeaderVisible ? 0 : GetRowExtraOffsetWidth(); }
