/*
 * Keeps the bars of one row within a dock bar: measures them, moves them along with the row, and
 * hides or shows the row as its bars come and go. The row is no window itself, only an offset and
 * an extent across the dock bar, from which GetRowRect derives its place on screen. Measurements
 * take either the bars' window rectangles or their stored ones, both as screen coordinates.
 * Changes of visibility go through ShowRow to the dock bar, which makes or takes back the room.
 */
#include "ui/docking/CDovoDockBarRow.h"

#include <algorithm>

#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoDockBar.h"

CDovoDockBarRow::CDovoDockBarRow(CDovoDockBar* pDockBar, DWORD dwAlignment, int nOffset, int nExtent)
    : m_pDockBar(pDockBar), m_dwAlignment(dwAlignment), m_nOffset(nOffset), m_nExtent(nExtent) {}

// One bar that can't share is enough; an empty row is not exclusive.
BOOL CDovoDockBarRow::IsExclusiveRow() const {
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    if (!m_lstControlBars.GetNext(position)->CanShareRow()) return TRUE;
  }
  return FALSE;
}

BOOL CDovoDockBarRow::IsBarVisible(const CDovoBaseControlBar* bar) const { return m_bShowAll || bar->IsVisible(); }

CRect CDovoDockBarRow::WindowRect(const CDovoBaseControlBar* bar) {
  CRect rect;
  bar->GetWindowRect(rect);
  return rect;
}

CRect CDovoDockBarRow::StoredRect(const CDovoBaseControlBar* bar) {
  // The stored rectangle is relative to the bar's parent, so it is converted to compare with
  // window rectangles.
  CRect rect = bar->m_storedRect;
  if (CWnd* parent = bar->GetParent()) parent->ClientToScreen(rect);
  return rect;
}

CRect CDovoDockBarRow::GetRowRect() const {
  CRect rect;
  if (m_pDockBar == nullptr || m_pDockBar->GetSafeHwnd() == nullptr) return rect;
  m_pDockBar->GetWindowRect(rect);
  if (IsHorizontal()) {
    // With the dock bar's top at 100, an offset of 26 and an extent of 30, the row spans 126 to
    // 156 and is as long as the dock bar. Without a window the result is empty.
    rect.top += m_nOffset;
    rect.bottom = rect.top + m_nExtent;
  } else {
    rect.left += m_nOffset;
    rect.right = rect.left + m_nExtent;
  }
  return rect;
}

void CDovoDockBarRow::ScreenToClient(CRect& rect) const {
  // The incoming value is not read: the result is the row's own band, with its near edge across
  // the row set to 0.
  rect = GetRowRect();
  if (m_pDockBar == nullptr || m_pDockBar->GetSafeHwnd() == nullptr) return;
  m_pDockBar->ScreenToClient(rect);
  if (IsHorizontal()) {
    rect.OffsetRect(0, -rect.top);
  } else {
    rect.OffsetRect(-rect.left, 0);
  }
}

// The result is negative when the bars don't fit: bars of 300 and 600 in a row of 800 give -100.
// Hidden bars take no length.
int CDovoDockBarRow::GetAvailableLength(BOOL stored) const {
  int length = Length(GetRowRect());
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    const CDovoBaseControlBar* bar = m_lstControlBars.GetNext(position);
    if (IsBarVisible(bar)) length -= Length(stored ? StoredRect(bar) : WindowRect(bar));
  }
  return length;
}

int CDovoDockBarRow::GetMaxBarThickness(BOOL visibleOnly) const {
  int thickness = 0;
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    const CDovoBaseControlBar* bar = m_lstControlBars.GetNext(position);
    if (!visibleOnly || IsBarVisible(bar)) thickness = std::max(thickness, Thickness(WindowRect(bar)));
  }
  // The extra space is added only to a real thickness, so a row with no bar to count answers 0.
  return thickness == 0 ? 0 : thickness + m_nExtraSpace;
}

int CDovoDockBarRow::GetVisibleCount() const {
  int count = 0;
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    if (IsBarVisible(m_lstControlBars.GetNext(position))) ++count;
  }
  return count;
}

CSize CDovoDockBarRow::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
  // A hidden row takes no room across the dock bar; CDovoDockBar::CalcFixedLayout passes over it.
  if (!m_bVisible) return IsHorizontal() ? CSize(32767, 0) : CSize(0, 32767);
  int length = 0;
  int thickness = 0;
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    CDovoBaseControlBar* bar = m_lstControlBars.GetNext(position);
    if (!IsBarVisible(bar)) continue;
    const CSize size = bar->CalcFixedLayout(bStretch, bHorz);
    // Lengths add up while the thickest bar decides: along a top edge, 100 by 24 and 150 by 30
    // give 250 by 30, plus any extra space.
    length += IsHorizontal() ? size.cx : size.cy;
    thickness = std::max<int>(thickness, IsHorizontal() ? size.cy : size.cx);
  }
  if (thickness > 0) thickness += m_nExtraSpace;
  return IsHorizontal() ? CSize(length, thickness) : CSize(thickness, length);
}

int CDovoDockBarRow::GetLastBarEnd() const {
  if (m_lstControlBars.IsEmpty() || m_pDockBar == nullptr) return 0;
  // Taken from the last bar in list order, whether or not it is visible, in dock bar client
  // coordinates.
  CRect rect = WindowRect(m_lstControlBars.GetTail());
  m_pDockBar->ScreenToClient(rect);
  return End(rect);
}

// No limit is checked and no other row moves here; the bars only lay themselves out for the new
// extent.
int CDovoDockBarRow::ChangeExtent(int delta) {
  m_nExtent += delta;
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    if (auto* bar = dynamic_cast<CDovoControlBar*>(m_lstControlBars.GetNext(position))) bar->RecalcLayout();
  }
  return delta;
}

void CDovoDockBarRow::Move(int delta) {
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    if (auto* bar = dynamic_cast<CDovoControlBar*>(m_lstControlBars.GetNext(position))) {
      bar->MoveWithRow(m_dwAlignment, delta);
    }
  }
  // The offset must change by the same delta as the bars, or GetRowRect would no longer match
  // where they stand.
  m_nOffset += delta;
}

void CDovoDockBarRow::UpdateVisibleState(BOOL delay) {
  // Before the frame shows, a bar answers the visibility its saved state gave it.
  CWnd* site = m_pDockBar != nullptr ? m_pDockBar->GetParent() : nullptr;
  const BOOL siteVisible = site != nullptr && site->IsWindowVisible();
  BOOL visible = FALSE;
  // One visible bar makes the row visible, so the search stops at the first.
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr && !visible;) {
    const CDovoBaseControlBar* bar = m_lstControlBars.GetNext(position);
    // The style bit is the bar's own state; IsWindowVisible would also answer FALSE for a shown
    // bar whose parent is hidden.
    visible = siteVisible || !bar->IsStateLoaded() ? (bar->GetStyle() & WS_VISIBLE) != 0 : bar->GetRestoredVisible();
  }
  if (visible != m_bVisible) ShowRow(visible, delay);
}

void CDovoDockBarRow::ShowRow(BOOL show, BOOL delay) {
  // Set before the dock bar is told, so that its work already sees the row in its new state. A
  // delay means no layout now, hence the negated argument.
  m_bVisible = show;
  if (m_pDockBar != nullptr) m_pDockBar->ShowRow(this, show, !delay);
}

BOOL CDovoDockBarRow::ReplaceControlBar(CDovoBaseControlBar* oldBar, CDovoBaseControlBar* newBar) {
  POSITION position = m_lstControlBars.Find(oldBar);
  if (position == nullptr) return FALSE;
  // The new bar takes the old one's place in the row's order. Just this list changes: neither bar
  // is deleted, and the dock bar's own list is not touched.
  m_lstControlBars.SetAt(position, newBar);
  return TRUE;
}
