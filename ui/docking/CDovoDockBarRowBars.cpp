/*
 * Brings bars into the row, takes them out, and shows or hides them, working on the real windows.
 * Both ways of adding move the window first and then hand over to OnControlBarAdded, which reads
 * the list place from where the window stands and fits the neighbours around it. The stored
 * rectangle, the bar's home along the row, is updated after that fitting. Removing and hiding
 * share the freed length among the bars left, and adding or removing may also ask the dock bar for
 * a new thickness.
 */
#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoDockBarRow.h"
#include "ui/foundation/CDovoGlobalData.h"

void CDovoDockBarRow::AddControlBar(CDovoBaseControlBar* bar, int /*dockMethod*/, LPCRECT rect, BOOL afterLast) {
  CPoint place;
  const int extraBefore = m_bExtraSpaceBefore ? m_nExtraSpace : 0;
  if (rect == nullptr || ::IsRectEmpty(rect)) {
    int start = 0;
    if (afterLast && GetLastBarEnd() > 0) start = GetLastBarEnd() + dovoGlobalData.m_autoHideToolBarGap;
    CRect row;
    ScreenToClient(row);
    place = IsHorizontal() ? CPoint(row.left + start, m_nOffset + extraBefore)
                           : CPoint(m_nOffset + extraBefore, row.top + start);
  } else {
    CRect target = *rect;
    CRect band = GetRowRect();
    m_pDockBar->ScreenToClient(target);
    m_pDockBar->ScreenToClient(band);
    CRect client;
    m_pDockBar->GetClientRect(client);
    place = IsHorizontal() ? CPoint(target.left - band.left, client.top + m_nOffset)
                           : CPoint(client.left + m_nOffset, target.top - band.top);
  }
  const CSize size = bar->CalcFixedLayout(FALSE, IsHorizontal());
  // While the flag is set RepositionBars returns at once, so a size change made here cannot push
  // the neighbours through it. The old value is put back, not FALSE, because an outer move may
  // still be running.
  const BOOL wasPlacing = m_bPlacingBars;
  m_bPlacingBars = TRUE;
  bar->SetWindowPos(nullptr, place.x, place.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  m_bPlacingBars = wasPlacing;
  OnControlBarAdded(bar);
  if (auto* controlBar = dynamic_cast<CDovoControlBar*>(bar)) controlBar->UpdateStoredRect();
}

void CDovoDockBarRow::AddControlBarAtPosition(CDovoBaseControlBar* bar, int dockMethod) {
  CRect window = WindowRect(bar);
  m_pDockBar->ScreenToClient(window);
  int along = Start(window);
  auto* controlBar = dynamic_cast<CDovoControlBar*>(bar);
  if (dockMethod == 1 && controlBar != nullptr) {
    // The bar stays under the cursor where the drag took hold of it.
    CPoint cursor;
    ::GetCursorPos(&cursor);
    m_pDockBar->ScreenToClient(&cursor);
    CRect client;
    bar->GetClientRect(client);
    bar->ClientToScreen(client);
    const CRect screenWindow = WindowRect(bar);
    // The hot point and the client area's inset both come off, which gives the window's edge:
    // cursor 300, hot point 12 and inset 3 put the window at 285.
    along = IsHorizontal() ? cursor.x - controlBar->m_ptHot.x - (client.left - screenWindow.left)
                           : cursor.y - controlBar->m_ptHot.y - (client.top - screenWindow.top);
  }
  const int across = m_nOffset + (m_bExtraSpaceBefore ? m_nExtraSpace : 0);
  const BOOL wasPlacing = m_bPlacingBars;
  m_bPlacingBars = TRUE;
  bar->SetWindowPos(nullptr, IsHorizontal() ? along : across, IsHorizontal() ? across : along, 0, 0,
                    SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  m_bPlacingBars = wasPlacing;
  OnControlBarAdded(bar);
  if (controlBar != nullptr) controlBar->UpdateStoredRect();
}

void CDovoDockBarRow::OnControlBarAdded(CDovoBaseControlBar* bar) {
  const LONG start = Start(WindowRect(bar));
  POSITION position = m_lstControlBars.GetHeadPosition();
  // A bar with an equal start goes after those already there: with starts 0, 100 and 200, a new
  // bar at 100 becomes the third.
  while (position != nullptr && Start(WindowRect(m_lstControlBars.GetAt(position))) <= start) {
    m_lstControlBars.GetNext(position);
  }
  if (position != nullptr) {
    m_lstControlBars.InsertBefore(position, bar);
  } else {
    m_lstControlBars.AddTail(bar);
  }
  UpdateVisibleState(TRUE);
  const int thickness = Thickness(WindowRect(bar));
  if (m_nExtent < thickness && m_pDockBar != nullptr) m_pDockBar->ResizeRow(this, thickness + m_nExtraSpace, TRUE);
  bar->m_dockRow = this;
  AdjustBarsToRow(bar);
}

void CDovoDockBarRow::RemoveControlBar(CDovoBaseControlBar* bar) {
  POSITION position = m_lstControlBars.Find(bar);
  if (position == nullptr) return;
  if (auto* controlBar = dynamic_cast<CDovoControlBar*>(bar)) {
    // The bar leaves at its full length.
    const BOOL wasPlacing = m_bPlacingBars;
    m_bPlacingBars = TRUE;
    controlBar->StretchBar(0xFFFF, nullptr);
    m_bPlacingBars = wasPlacing;
  }
  m_lstControlBars.RemoveAt(position);
  bar->m_dockRow = nullptr;
  if (m_lstControlBars.IsEmpty()) {
    // Deletes this row.
    m_pDockBar->RemoveRow(this);
    // No member may be touched once the row has been deleted.
    return;
  }
  // Homes first, then the sharing: RedistributeFreeSpace measures the windows, so they must
  // already stand at their stored places.
  SyncStoredRects(TRUE, bar);
  RedistributeFreeSpace();
  UpdateVisibleState(FALSE);
  const int thickness = GetMaxBarThickness(FALSE);
  if (thickness < m_nExtent) m_pDockBar->ResizeRow(this, thickness, TRUE);
}

BOOL CDovoDockBarRow::ShowControlBar(CDovoBaseControlBar* bar, BOOL show, BOOL delay) {
  if (m_lstControlBars.Find(bar) == nullptr) return FALSE;
  bar->ShowWindow(show ? SW_SHOWNOACTIVATE : SW_HIDE);
  UpdateVisibleState(delay);
  if (!show) RedistributeFreeSpace();
  if (show && !delay) {
    if (auto* controlBar = dynamic_cast<CDovoControlBar*>(bar)) controlBar->AdjustLayout();
    AdjustBarsToRow(bar);
  }
  if (delay) return TRUE;
  CRect row;
  ScreenToClient(row);
  m_pDockBar->RepositionBars(row);
  // Neither growth nor a moved side is reported, which rules out the step that sends bars back
  // home.
  OnDockBarResize(row, -1, FALSE, 0);
  return TRUE;
}
