/*
 * Docks bars into the rows of a dock bar, takes them out and shows or hides them. DockControlBar
 * asks ChooseRow for a row, makes a new one if that row cannot take the bar, then puts the bar in
 * the row and in the dock bar's own list before the frame lays out. ChooseRow relies on RecentRow
 * to find where a bar stood earlier or where a saved layout wants it. Rectangles handed to a row
 * are in screen coordinates, while remembered ones are in client coordinates.
 */
#include <algorithm>

#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoDockManager.h"

namespace {

// The distance a bar docked before another keeps from it.
constexpr int kLeftOfSpacing = 10;

}  // namespace

void CDovoDockBar::DockControlBar(CDovoControlBar* bar, int dockMethod, LPCRECT rect) {
  CRect dockRect;
  if (rect != nullptr) dockRect = *rect;
  const int thickness = Thickness(bar->CalcFixedLayout(FALSE, IsHorizontal()));
  // A bar that is already docked here is left alone, so it can't be listed twice.
  if (m_lstControlBars.Find(bar) != nullptr) return;

  BOOL before = FALSE;
  CDovoDockBarRow* row = ChooseRow(bar, dockMethod, thickness, dockRect, before);
  POSITION rejected = nullptr;
  // A bar that can't share may still take an existing row as long as that row is empty.
  if (row != nullptr && (row->IsExclusiveRow() || (!bar->CanShareRow() && !row->IsEmpty()))) {
    rejected = m_lstRows.Find(row);
    row = nullptr;
  }
  if (row == nullptr) {
    POSITION position = nullptr;
    if (rejected != nullptr) {
      position = rejected;
      // The new row goes next to the one that refused the bar: before it if the flag is set, else
      // after it. After the last row GetNext leaves a null position, which makes AddRow append.
      if (!before) m_lstRows.GetNext(position);
    } else if (before) {
      position = m_lstRows.GetHeadPosition();
    }
    row = AddRow(position, thickness);
    if (row == nullptr) return;
  }
  row->AddControlBar(bar, dockMethod, dockRect, FALSE);
  // Measured again because joining the row can change the bar's size; the row then follows the new
  // thickness.
  const int newThickness = Thickness(bar->CalcFixedLayout(FALSE, IsHorizontal()));
  if (newThickness != thickness) ResizeRow(row, newThickness, TRUE);
  m_lstControlBars.AddTail(bar);
  AdjustFrameLayout();
  ShowWindow(SW_SHOW);
}

CDovoDockBarRow* CDovoDockBar::ChooseRow(CDovoControlBar* bar, int dockMethod, int thickness, CRect& dockRect,
                                         BOOL& before) {
  if (dockMethod == DM_MOUSE) {
    CPoint cursor;
    ::GetCursorPos(&cursor);
    // The flag is set by RowFromPoint; with no row hit, it makes the caller put a new row at the
    // head instead of the tail.
    return RowFromPoint(cursor, before);
  }
  if (dockMethod != DM_DBL_CLICK && dockMethod != DM_RECT) return nullptr;
  CDovoDockBarRow* row = RecentRow(bar, dockMethod, thickness, before);
  if (row == nullptr && dockMethod == DM_RECT && !dockRect.IsRectEmpty()) {
    CRect client = dockRect;
    // The caller's rectangle is in screen coordinates, but rows are searched by client
    // coordinates.
    ScreenToClient(client);
    row = RowFromClientPoint(client);
  }
  if (row == nullptr) row = AddRow(nullptr, thickness);
  // A bar docked back goes where it was; one docked into a rectangle stays
  // where it was asked to go.
  if (dockMethod == DM_DBL_CLICK) {
    dockRect = bar->m_recentDockInfo.m_recentSliderInfo.m_rectDockedRect;
    ClientToScreen(dockRect);
  }
  return row;
}

CDovoDockBarRow* CDovoDockBar::RecentRow(CDovoControlBar* bar, int dockMethod, int thickness, BOOL& before) {
  const CDovoRecentDockInfo& recent = bar->m_recentDockInfo;
  // Find compares addresses without following the remembered pointer, so a row that has since been
  // deleted is simply not found.
  if (dockMethod == DM_DBL_CLICK && m_lstRows.Find(recent.m_pRecentDockBarRow) != nullptr) {
    return recent.m_pRecentDockBarRow;
  }
  if (CDovoDockManager::m_restoringLayout) {
    // The saved index is outside input: no more rows than fit across the
    // frame are made for it. A frame without room for one row has not
    // taken its size yet: the screen measures then.
    CRect site;
    if (GetParent() != nullptr) GetParent()->GetClientRect(site);
    // A bar without thickness would otherwise cause a division by zero.
    const int rowThickness = std::max(thickness, 1);
    int fitting = Thickness(site.Size()) / rowThickness;
    if (fitting == 0) {
      const CSize screen(::GetSystemMetrics(SM_CXVIRTUALSCREEN), ::GetSystemMetrics(SM_CYVIRTUALSCREEN));
      fitting = Thickness(screen) / rowThickness;
    }
    // A frame 900 high and a bar 30 thick allow indexes up to 30, so a saved 5000 becomes 30
    // unless more rows exist already. A negative index becomes 0.
    const int index = std::clamp(recent.m_nRecentRowIndex, 0, std::max<int>(fitting, m_lstRows.GetCount()));
    while (m_lstRows.GetCount() <= index) {
      // An index of 2 in an empty dock bar adds three rows. If AddRow fails the loop has to stop,
      // as the count would never pass the index.
      if (AddRow(nullptr, thickness) == nullptr) return nullptr;
    }
    return m_lstRows.GetAt(m_lstRows.FindIndex(index));
  }
  if (dockMethod != DM_DBL_CLICK) return nullptr;
  if (recent.m_nRecentRowIndex >= 0 && recent.m_nRecentRowIndex < m_lstRows.GetCount()) {
    // If this row refuses the bar, the new row goes before it and so takes the remembered index:
    // with rows A and B and index 1, it lands between them.
    before = TRUE;
    return m_lstRows.GetAt(m_lstRows.FindIndex(recent.m_nRecentRowIndex));
  }
  if (!recent.m_recentSliderInfo.m_rectDockedRect.IsRectEmpty())
    return RowFromClientPoint(recent.m_recentSliderInfo.m_rectDockedRect);
  return nullptr;
}

BOOL CDovoDockBar::DockControlBarLeftOf(CDovoControlBar* bar, CDovoControlBar* barRef) {
  CDovoDockBarRow* row = FindRowByBar(barRef);
  if (row == nullptr) return FALSE;
  CRect reference;
  barRef->GetWindowRect(reference);
  ScreenToClient(reference);
  const CSize size = bar->CalcFixedLayout(FALSE, IsHorizontal());
  // With the reference bar at 200 and a bar 80 wide, the target runs from 110 to 190. Along a side
  // edge the same is done upwards.
  CRect target = IsHorizontal() ? CRect(reference.left - size.cx - kLeftOfSpacing, reference.top,
                                        reference.left - kLeftOfSpacing, reference.bottom)
                                : CRect(reference.left, reference.top - size.cy - kLeftOfSpacing, reference.right,
                                        reference.top - kLeftOfSpacing);
  bar->AttachToDockBar(this, DM_RECT);
  ClientToScreen(target);
  // The new bar may still be hidden; it is placed all the same.
  row->m_bShowAll = TRUE;
  row->AddControlBar(bar, DM_RECT, target, FALSE);
  POSITION position = m_lstControlBars.Find(barRef);
  if (position != nullptr) {
    // Keeps the docking order in step with the place on screen; the lookups by point and ID follow
    // this order.
    m_lstControlBars.InsertBefore(position, bar);
  } else {
    m_lstControlBars.AddTail(bar);
  }
  AdjustFrameLayout();
  SaveBarRects();
  // Must stay set until the layout and the stored rectangles are done; left on, it would make the
  // row count hidden bars as visible.
  row->m_bShowAll = FALSE;
  return TRUE;
}

void CDovoDockBar::RemoveControlBar(CDovoBaseControlBar* bar) {
  POSITION position = m_lstControlBars.Find(bar);
  if (position != nullptr) m_lstControlBars.RemoveAt(position);
  // The row the bar itself remembers comes first, and the search through the rows is the fallback.
  // The bar is not deleted.
  CDovoDockBarRow* row = bar->m_dockRow != nullptr ? bar->m_dockRow : FindRowByBar(bar);
  if (row != nullptr) row->RemoveControlBar(bar);
}

BOOL CDovoDockBar::ShowControlBar(CDovoBaseControlBar* bar, BOOL show, BOOL delay, BOOL activate) {
  CDovoDockBarRow* row = FindRowByBar(bar);
  if (row != nullptr && dynamic_cast<CDovoControlBar*>(bar) != nullptr) return row->ShowControlBar(bar, show, delay);
  // Inside a row only a CDovoControlBar can be shown or hidden; another kind of bar is left
  // unchanged.
  if (row != nullptr) return FALSE;
  // A bar that is in no row yet is only shown or hidden.
  bar->ShowWindow(!show ? SW_HIDE : activate ? SW_SHOW : SW_SHOWNOACTIVATE);
  // With a delay the layout is left to the caller.
  if (!delay) bar->AdjustDockingLayout();
  return TRUE;
}
