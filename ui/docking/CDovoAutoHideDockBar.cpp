#include "ui/docking/CDovoAutoHideDockBar.h"

#include "ui/docking/CDovoAutoHideToolBar.h"

void CDovoAutoHideDockBar::DockControlBar(CDovoControlBar* pBar, int nDockMethod, LPCRECT lpRect) {
  (void)nDockMethod;
  const CSize size = pBar->CalcFixedLayout(FALSE, IsHorizontal());
  const int extent = (IsHorizontal() ? size.cy : size.cx) + kExtraSpace;
  if (m_lstControlBars.Find(pBar) != nullptr) return;
  CDovoDockBarRow* row = m_lstRows.IsEmpty() ? nullptr : m_lstRows.GetHead();
  if (row == nullptr) {
    row = AddRow(nullptr, extent);
    if (row == nullptr) return;
    row->m_nExtraSpace = kExtraSpace;
    const DWORD side = GetCurrentAlignment();
    row->m_bExtraSpaceBefore = side == CBRS_ALIGN_RIGHT || side == CBRS_ALIGN_BOTTOM;
  }
  row->AddControlBar(pBar, DM_RECT, lpRect, TRUE);
  ShowWindow(SW_SHOW);
  m_lstControlBars.AddTail(pBar);
  AdjustFrameLayout();
  CRect client;
  GetClientRect(client);
  RepositionBars(client);
}

void CDovoAutoHideDockBar::RepositionBars(const CRect& /*rectNewClientArea*/) {
  if (m_lstRows.IsEmpty()) return;
  m_lstRows.GetHead()->ArrangeBars(m_nStartOffset + kStartMargin, kGroupGap);
}

BOOL CDovoAutoHideDockBar::CanAcceptBar(const CDovoBaseControlBar* pBar) const {
  return dynamic_cast<const CDovoAutoHideToolBar*>(pBar) != nullptr;
}
