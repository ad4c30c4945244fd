/*
 * Keeps the rows, the dock bar and the frame in agreement about size. CalcFixedLayout fits rows to
 * their bars, RepositionBars passes a coming size change on to the rows, and AdjustFrameLayout
 * asks for a new layout after docking.
 */
#include <cstdlib>

#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoDockBar.h"

CSize CDovoDockBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
  for (POSITION position = m_lstRows.GetHeadPosition(); position != nullptr;) {
    CDovoDockBarRow* row = m_lstRows.GetNext(position);
    if (!row->IsVisible()) continue;
    const int thickness = Thickness(row->CalcFixedLayout(bStretch, bHorz));
    // A row 26 thick whose bars need 30 is resized to 30; a thickness of 0 means no visible bar
    // and keeps the extent. FALSE avoids asking for another layout while this one is being
    // measured.
    if (thickness > 0 && thickness != row->GetExtent()) ResizeRow(row, thickness, FALSE);
  }
  CRect window;
  // Read after the loop, since resizing rows moves the dock bar's inner edge.
  GetWindowRect(window);
  return window.Size();
}

void CDovoDockBar::RepositionBars(const CRect& rectNew) {
  CRect client;
  GetClientRect(client);
  const int dw = rectNew.Width() - client.Width();
  const int dh = rectNew.Height() - client.Height();
  for (POSITION position = m_lstRows.GetHeadPosition(); position != nullptr;) {
    CDovoDockBarRow* row = m_lstRows.GetNext(position);
    // Shrinking from 800 to 760 passes FALSE and 40. When both sides change, the row is told
    // twice, width first.
    if (dw != 0) row->OnDockBarResize(rectNew, WMSZ_RIGHT, dw > 0, std::abs(dw));
    if (dh != 0) row->OnDockBarResize(rectNew, WMSZ_BOTTOM, dh > 0, std::abs(dh));
    if (dw == 0 && dh == 0) row->RedistributeFreeSpaceVirtual();
  }
}

void CDovoDockBar::SaveBarRects() {
  for (POSITION position = m_lstRows.GetHeadPosition(); position != nullptr;) {
    m_lstRows.GetNext(position)->SyncStoredRects(FALSE, nullptr);
  }
}

void CDovoDockBar::AdjustFrameLayout() {
  CWnd* parent = GetParent();
  if (parent == nullptr) return;
  // Under a frame the usual docking layout does the work.
  if (dynamic_cast<CFrameWnd*>(parent) != nullptr) {
    AdjustDockingLayout();
    return;
  }
  // Bars docked on the main dialog have no frame to lay them out.
  if (dynamic_cast<CDialog*>(parent) != nullptr && parent == AfxGetMainWnd()) m_noDockManager = TRUE;
}
