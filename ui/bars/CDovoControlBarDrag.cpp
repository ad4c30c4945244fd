/*
 * Turns mouse input on a bar into docking drags. A press starts the drag, or passes it to the mini
 * frame when the bar is alone in one; moves then shift the bar itself or just an outline,
 * depending on the dock mode, and the release docks or floats it. Press, move and release share
 * m_bDragging, the mouse capture and m_dragFrameImpl, so a cancel or a double click has to clear
 * that state too. NeedsStateChange and its helpers decide from the geometry whether a bar should
 * change between docked and floating.
 */
#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoDockBarRow.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoMiniFrameWnd.h"

namespace {

// Key flags of the button-up with which floating ends the bar's own drag.
constexpr UINT kFloatingButtonUp = 0xFFFF;

// The visible dock bar of the site whose window, grown by the sensitivity,
// holds the screen point.
CDovoDockBar* DockBarNear(CWnd* site, CPoint point, int sensitivity) {
  if (site == nullptr || site->GetSafeHwnd() == nullptr) return nullptr;
  // Only direct children are searched, in z-order. Where the grown rectangles of two dock bars
  // overlap, the upper one wins.
  for (HWND child = ::GetWindow(site->GetSafeHwnd(), GW_CHILD); child != nullptr;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    // FromHandlePermanent gives null for a window without a lasting CWnd object and creates no
    // temporary one.
    auto* dockBar = dynamic_cast<CDovoDockBar*>(CWnd::FromHandlePermanent(child));
    if (dockBar == nullptr || !::IsWindowVisible(child)) continue;
    CRect rect;
    dockBar->GetWindowRect(rect);
    rect.InflateRect(sensitivity, sensitivity);
    if (rect.PtInRect(point)) return dockBar;
  }
  return nullptr;
}

// A docked bar floats once its stored rectangle has left its dock bar, or
// sticks out along it by more than twice the sensitivity while the cursor
// is outside too.
BOOL LeavesDockBar(const CRect& stored, const CDovoDockBar& dockBar, CPoint cursor, int sensitivity) {
  CRect dockRect;
  dockBar.GetWindowRect(dockRect);
  CRect overlap;
  // An empty stored rectangle intersects nothing and so counts as having left.
  if (!overlap.IntersectRect(stored, dockRect)) return TRUE;
  // With a sensitivity of 10 the slack is 20. On a horizontal dock bar spanning 0 to 800, a stored
  // left edge of -25 sticks out and one of -15 does not.
  const int slack = 2 * sensitivity;
  const BOOL out = dockBar.IsHorizontal()
                       ? stored.left < dockRect.left - slack || stored.right > dockRect.right + slack
                       : stored.top < dockRect.top - slack || stored.bottom > dockRect.bottom + slack;
  return out && !dockRect.PtInRect(cursor);
}

// A floating bar docks when the cursor is inside the dock bar, or near
// enough to it: the more of the bar lies on the dock bar's side of the
// cursor, the farther the reach.
BOOL ReachesDockBar(const CRect& window, const CRect& dockRect, CPoint cursor, int sensitivity) {
  if (dockRect.PtInRect(cursor)) return TRUE;
  int distance = 0;
  int onDockSide = 0;
  int length = 0;
  // The sides are tried left and right first, so a cursor off a corner is measured along x only.
  if (cursor.x < dockRect.left) {
    distance = dockRect.left - cursor.x;
    onDockSide = window.right - cursor.x;
    length = window.Width();
  } else if (cursor.x >= dockRect.right) {
    distance = cursor.x - dockRect.right;
    onDockSide = cursor.x - window.left;
    length = window.Width();
  } else if (cursor.y < dockRect.top) {
    distance = dockRect.top - cursor.y;
    onDockSide = window.bottom - cursor.y;
    length = window.Height();
  } else {
    distance = cursor.y - dockRect.bottom;
    onDockSide = cursor.y - window.top;
    length = window.Height();
  }
  // A window without length would divide by zero below.
  if (length <= 0) return FALSE;
  // For a sensitivity of 20 and a window 200 wide with 150 of it on the dock bar's side, the reach
  // is 20 * 0.75 = 15 pixels.
  const double threshold = sensitivity * (onDockSide * 100.0 / length / 100.0);
  return distance <= threshold;
}

}  // namespace

void CDovoControlBar::OnLButtonDown(UINT flags, CPoint point) {
  // A press during a drag, or on a bar that cannot float, gets only the base class handling.
  if (m_bDragging || !CanFloat()) {
    CDovoBaseControlBar::OnLButtonDown(flags, point);
    return;
  }
  CDovoMiniFrameWnd* miniFrame = GetParentMiniFrame();
  const int mode = GetDockMode();
  if ((mode & CDovoDockManager::kImmediate) != 0 || miniFrame != nullptr) {
    StoreRecentDockInfo();
    if (miniFrame != nullptr && miniFrame->GetBarCount() == 1) {
      // Alone in its frame, the bar lets the frame drag itself.
      MapWindowPoints(miniFrame, &point, 1);
      // Set before the message goes out, because SendMessage returns only after the frame has
      // handled the press.
      m_bMouseDownForwarded = TRUE;
      miniFrame->SendMessage(WM_LBUTTONDOWN, flags, MAKELPARAM(point.x, point.y));
      return;
    }
    EnterDragMode(TRUE);
    m_bMouseDownForwarded = FALSE;
  } else if ((mode & CDovoDockManager::kStandard) != 0) {
    EnterDragMode(TRUE);
  }
  CDovoBaseControlBar::OnLButtonDown(flags, point);
}

// Refreshes the stored rectangle and, if asked, the hot point even when no drag can start. The hot
// point is kept in client coordinates; FloatControlBar maps it back to the screen to keep the new
// frame under the cursor.
void CDovoControlBar::EnterDragMode(BOOL changeHotPoint) {
  CPoint cursor;
  ::GetCursorPos(&cursor);
  UpdateStoredRect();
  if (changeHotPoint) {
    m_ptHot = cursor;
    ScreenToClient(&m_ptHot);
  }
  // A bar that is not docked stops here, without taking the capture.
  if (m_bDragging || !IsDocked()) return;
  SetCapture();
  m_bDragging = true;
  m_dragFrameImpl.InitFrame(this);
  m_dragFrameImpl.m_ptLast = cursor;
  SetDragMode(TRUE);
  GetWindowRect(m_rectDrag);
}

// Without a parent dock bar the remembered dock bar becomes null, while the row index keeps its
// last value.
void CDovoControlBar::StoreRecentDockInfo() {
  CDovoDockBar* dockBar = GetParentDockBar();
  m_recentDockInfo.m_pRecentDockBar = dockBar;
  m_recentDockInfo.m_pRecentDockBarRow = m_dockRow;
  if (dockBar != nullptr) m_recentDockInfo.m_nRecentRowIndex = dockBar->GetRowIndex(m_dockRow);
  StoreRecentDockedRect();
}

void CDovoControlBar::OnMouseMove(UINT flags, CPoint point) {
  if (!m_bDragging) {
    CDovoBaseControlBar::OnMouseMove(flags, point);
    return;
  }
  // Without the immediate flag only the outline follows the mouse; the bar itself waits for the
  // release.
  if ((GetDockMode() & CDovoDockManager::kImmediate) == 0) {
    m_dragFrameImpl.MoveDragFrame();
    return;
  }
  CPoint cursor;
  ::GetCursorPos(&cursor);
  const CPoint offset(cursor.x - m_dragFrameImpl.m_ptLast.x, cursor.y - m_dragFrameImpl.m_ptLast.y);
  m_rectDrag.OffsetRect(offset);
  // The stored rectangle follows the cursor by the full offset, whatever the dock bar does with
  // the bar. NeedsStateChange judges a docked bar by this rectangle and not by its window.
  OffsetStoredRect(offset.x, offset.y);
  if (CDovoDockBar* dockBar = GetParentDockBar()) {
    dockBar->MoveControlBar(this, cursor, offset.x, offset.y);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
  // Each offset counts from the previous move: from (100, 50) to (108, 47) it is (8, -3). Leaving
  // the old point here would add the same distance again.
  m_dragFrameImpl.m_ptLast = cursor;
}

// Tells whether a docked bar should float or an undocked one should dock. The dock bar near the
// cursor is handed back whatever the answer, and may be null.
BOOL CDovoControlBar::NeedsStateChange(int sensitivity, CDovoDockBar*& dockBar) {
  CPoint cursor;
  ::GetCursorPos(&cursor);
  CRect window;
  GetWindowRect(window);
  CRect stored;
  GetStoredRectInParent(stored);
  dockBar = DockBarNear(GetDockSite(), cursor, sensitivity);
  if (CDovoDockBar* ownDockBar = GetParentDockBar()) return LeavesDockBar(stored, *ownDockBar, cursor, sensitivity);
  if (dockBar == nullptr || !CanBeDocked(dockBar)) return FALSE;
  CRect dockRect;
  dockBar->GetWindowRect(dockRect);
  return ReachesDockBar(window, dockRect, cursor, sensitivity);
}

void CDovoControlBar::OnLButtonUp(UINT flags, CPoint point) {
  CDovoMiniFrameWnd* miniFrame = GetParentMiniFrame();
  if (m_bDragging) {
    ReleaseCapture();
    m_bDragging = false;
    // A button-up sent by FloatControlBar comes in the middle of floating, so the old mini frame
    // is left alone then.
    if (flags != kFloatingButtonUp) DestroyOldMiniFrame();
    SetDragMode(FALSE);
    if ((GetDockMode() & CDovoDockManager::kStandard) != 0) {
      // A tab preview stands for the outline over a pane the bar would join.
      const BOOL shown = m_dragFrameImpl.m_bDragging || m_dragFrameImpl.m_nTabPreviewIndex != -1;
      // The rectangle and the flag above are read before the outline is ended, so the decision
      // below does not depend on what ending it leaves behind.
      const CRect rect = m_dragFrameImpl.m_rectDrag;
      m_dragFrameImpl.EndDrawDragFrame();
      if (!shown) return;
      StoreRecentDockInfo();
      BOOL docked = FALSE;
      const CDovoBaseControlBar* result = DockByDragFrame(docked);
      // Floating is the fallback: nothing docked, the outline has an area, and the result is not
      // this very bar.
      if (!docked && !rect.IsRectEmpty() && result != this) FloatControlBar(rect, DM_STANDARD);
    }
    return;
  }
  // The release that ends a double click skips this branch because of the guard, which is cleared
  // below for the next click.
  if (miniFrame != nullptr && !m_bDblClickGuard && miniFrame->IsWindowVisible()) {
    MapWindowPoints(miniFrame, &point, 1);
    miniFrame->SendMessage(WM_LBUTTONUP, flags, MAKELPARAM(point.x, point.y));
    return;
  }
  m_bDblClickGuard = false;
  if (m_dockRow != nullptr) m_dockRow->AdjustBarsToRow(this);
  CDovoBaseControlBar::OnLButtonUp(flags, point);
}

// Ends the drag without docking or floating. The outline is not ended here; OnCancelMode does that
// before calling.
void CDovoControlBar::CancelDrag() {
  ReleaseCapture();
  m_bDragging = false;
  SetDragMode(FALSE);
  DestroyOldMiniFrame();
}

void CDovoControlBar::DestroyOldMiniFrame() {
  // The frame may have gone by itself, hence the window test. Clearing the handle makes a repeated
  // call do nothing.
  if (m_hwndMiniFrameToBeClosed != nullptr && ::IsWindow(m_hwndMiniFrameToBeClosed)) {
    ::DestroyWindow(m_hwndMiniFrameToBeClosed);
  }
  m_hwndMiniFrameToBeClosed = nullptr;
}

void CDovoControlBar::OnCancelMode() {
  CDovoBaseControlBar::OnCancelMode();
  if (!m_bDragging) return;
  if ((GetDockMode() & CDovoDockManager::kStandard) != 0) m_dragFrameImpl.EndDrawDragFrame();
  CancelDrag();
}

void CDovoControlBar::OnChar(UINT key, UINT repeat, UINT flags) {
  if (key == VK_ESCAPE) OnCancelMode();
  CDovoBaseControlBar::OnChar(key, repeat, flags);
}

void CDovoControlBar::OnBeforeDblClk() {
  m_bDblClickGuard = true;
  StoreRecentDockInfo();
  // A drag begun by an earlier press must not run on while the double click floats the bar.
  if (m_bDragging) CancelDrag();
}

void CDovoControlBar::OnLButtonDblClk(UINT flags, CPoint point) {
  OnBeforeDblClk();
  if (!CanFloat()) return;
  FloatControlBar(m_recentDockInfo.m_rectRecentFloatingRect, DM_DBL_CLICK);
  CDovoBaseControlBar::OnLButtonDblClk(flags, point);
}
