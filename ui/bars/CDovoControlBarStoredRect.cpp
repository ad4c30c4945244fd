/*
 * Keeps the rectangle a bar should have in its parent, apart from the one its window has at the
 * moment, and moves the two together. The stored rectangle is in the parent's client coordinates,
 * while window rectangles are read in screen coordinates, so most methods convert between them.
 * OnFrameMove uses the stored rectangle to put a horizontal docked bar back.
 */
#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/looks/core/CDovoVisualManager.h"

void CDovoControlBar::UpdateStoredRect() {
  const CSize size = CalcFixedLayout(FALSE, IsHorizontal());
  SetStoredRectSize(size.cx, size.cy);
}

// The top left comes from the window and only the size from the caller: a window at (100, 200)
// with size 80 by 24 gives (100, 200, 180, 224) before the conversion.
void CDovoControlBar::SetStoredRectSize(int cx, int cy) {
  CRect rect;
  GetWindowRect(rect);
  rect.right = rect.left + cx;
  rect.bottom = rect.top + cy;
  if (CWnd* parent = GetParent()) parent->ScreenToClient(rect);
  m_storedRect = rect;
}

void CDovoControlBar::OffsetStoredRect(int dx, int dy) {
  // A right-to-left parent counts x from its right edge.
  CWnd* parent = GetParent();
  if (parent != nullptr && (parent->GetExStyle() & WS_EX_LAYOUTRTL) != 0 && IsHorizontal()) dx = -dx;
  m_storedRect.OffsetRect(dx, dy);
}

// The result is in screen coordinates, the reverse of the conversion in SetStoredRectSize.
void CDovoControlBar::GetStoredRectInParent(CRect& rect) const {
  rect = m_storedRect;
  if (CWnd* parent = GetParent()) parent->ClientToScreen(rect);
}

// With neither a dock bar nor a dock site, the last docked rectangle stays as it was.
void CDovoControlBar::StoreRecentDockedRect() {
  CWnd* owner = GetParentDockBar();
  if (owner == nullptr) owner = GetDockSite();
  if (owner == nullptr) return;
  CRect rect;
  GetWindowRect(rect);
  owner->ScreenToClient(rect);
  m_recentDockInfo.m_recentSliderInfo.m_rectDockedRect = rect;
}

// Strictly before the bar's leading edge: with a left edge of 120, x = 119 gives TRUE and 120
// gives FALSE. A vertical dock bar compares y with the top instead. A bar outside a dock bar
// answers TRUE.
BOOL CDovoControlBar::IsLeftOf(CPoint point, BOOL pointInScreen) const {
  CDovoDockBar* dockBar = GetParentDockBar();
  if (dockBar == nullptr) return TRUE;
  CRect window;
  GetWindowRect(window);
  if (!pointInScreen) dockBar->ScreenToClient(window);
  return dockBar->IsHorizontal() ? point.x < window.left : point.y < window.top;
}

BOOL CDovoControlBar::MoveWithRow(DWORD alignment, int offset) {
  CRect rect;
  GetWindowRect(rect);
  if (CWnd* parent = GetParent()) parent->ScreenToClient(rect);
  // Rows lie across the dock bar: a column of a side dock bar moves sideways.
  const BOOL across = (alignment & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) != 0;
  const CSize move(across ? offset : 0, across ? 0 : offset);
  rect.OffsetRect(move);
  // The stored rectangle moves by the same step as the window; otherwise OnFrameMove would put the
  // bar back in the row's old place.
  OffsetStoredRect(move.cx, move.cy);
  return CWnd::SetWindowPos(nullptr, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDovoControlBar::OnFrameMove(BOOL rightToLeft) {
  // This flag is shared by the whole program, so it is set even for a bar that returns on the next
  // line.
  CDovoVisualManager::m_rightToLeft = rightToLeft;
  if (GetParentDockBar() == nullptr || !IsHorizontal()) return;
  CWnd::SetWindowPos(nullptr, m_storedRect.left, m_storedRect.top, m_storedRect.Width(), m_storedRect.Height(),
                     SWP_NOZORDER);
}
