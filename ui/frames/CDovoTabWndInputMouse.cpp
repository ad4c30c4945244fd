/*
 * Turns mouse input into tab hits, drags, resizing and forwarded clicks. A press is tried on the
 * splitter, then on the resize bar, and only then reaches the base class; the first two take the
 * capture, and moves belong to them until the button is released or the mode is cancelled. The
 * resize tracker is kept in screen coordinates and the parent gets the new rectangle only on
 * release. A press that neither the strip nor a tab wants goes to the parent window.
 */
#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoTabInfo.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

constexpr int kResizeNone = 0;
// The resize bar runs along the right edge; else along the bottom one.
constexpr int kResizeRight = 1;

// The screen point has left the square of the system's drag distance around the press.
BOOL IsBeyondDragDistance(CPoint press, CPoint point) {
  // The horizontal distance serves both axes. If it is 4, a move of 4 pixels still counts as a
  // click and 5 as a drag.
  const int distance = ::GetSystemMetrics(SM_CXDRAG);
  return std::abs(point.x - press.x) > distance || std::abs(point.y - press.y) > distance;
}

// Moves the rectangle into the bounds along one axis, keeping its size.
void ClampInto(LONG& low, LONG& high, LONG boundLow, LONG boundHigh) {
  // 10..30 in the bounds 20..100 becomes 20..40. A range longer than its bounds ends at the high
  // bound and sticks out at the low one, since that test runs last.
  if (low < boundLow) {
    high += boundLow - low;
    low = boundLow;
  }
  if (high > boundHigh) {
    low -= high - boundHigh;
    high = boundHigh;
  }
}

}  // namespace

int CDovoTabWnd::GetTabFromPoint(CPoint pt) const {
  // Parts of tabs that lie outside the tabs area cannot be hit.
  if (!m_tabsArea.PtInRect(pt)) return -1;
  if (!IsStyle4() && !IsStyle5() && !IsStyle6()) return CDovoBaseTabWnd::GetTabFromPoint(pt);
  // Overlapping tabs: the active one lies on top of its neighbours.
  if (IsTabIndex(m_iActiveTab) && m_arTabs[m_iActiveTab]->m_bVisible) {
    const CRect& active = m_arTabs[m_iActiveTab]->m_rect;
    if (active.PtInRect(pt)) {
      // The cut-off corner of the active tab shows the tab before it, so the hit goes to the
      // nearest visible one in display order. The first position has nothing before it and keeps
      // its corner.
      if (DisplayPositionOf(m_iActiveTab) > 0 && IsInSlantedCorner(active, pt)) {
        for (int position = DisplayPositionOf(m_iActiveTab) - 1; position >= 0; position--) {
          const int i = TabAtDisplayPosition(position);
          if (m_arTabs[i]->m_bVisible) return i;
        }
      }
      return m_iActiveTab;
    }
  }
  // Where two inactive tabs overlap, the earlier in display order wins.
  for (int position = 0; position < m_iTabsNum; position++) {
    const int i = TabAtDisplayPosition(position);
    if (m_arTabs[i]->m_bVisible && m_arTabs[i]->m_rect.PtInRect(pt)) return i;
  }
  return -1;
}

// Looks up m_arTabIndexes backwards: with {2, 0, 1} tab 0 stands at position 1. If the array's
// size does not match the number of tabs it is not used, and the index itself is the position.
int CDovoTabWnd::DisplayPositionOf(int iTab) const {
  if (m_arTabIndexes.GetSize() != m_iTabsNum) return iTab;
  for (int position = 0; position < m_iTabsNum; position++) {
    if (m_arTabIndexes[position] == iTab) return position;
  }
  return iTab;
}

// The corner is a quarter circle around the top left point with a radius of height / sqrt(2),
// compared as squares. For a height of 20 the limit is 200: an offset of (10, 9) gives 181 and is
// inside, (10, 10) gives 200 and is not.
BOOL CDovoTabWnd::IsInSlantedCorner(const CRect& tab, CPoint point) {
  const int height = tab.Height();
  if (point.x >= tab.left + height) return FALSE;
  const int dx = point.x - tab.left;
  const int dy = point.y - tab.top;
  return dx * dx + dy * dy < height * height / 2;
}

// Null means that the tab window keeps the click: the point lies in the top m_nTabsHeight rows or
// on a visible tab.
CWnd* CDovoTabWnd::GetWindowForMouse(CPoint point) {
  if (point.y < m_nTabsHeight) return nullptr;
  for (int i = 0; i < m_iTabsNum; i++) {
    if (m_arTabs[i]->m_bVisible && m_arTabs[i]->m_rect.PtInRect(point)) return nullptr;
  }
  return GetParent();
}

// The receiver reads the point in its own client coordinates, hence the way through the screen.
void CDovoTabWnd::ForwardMouse(CWnd* target, UINT message, UINT nFlags, CPoint point) {
  ClientToScreen(&point);
  target->ScreenToClient(&point);
  target->SendMessage(message, nFlags, MAKELPARAM(point.x, point.y));
}

void CDovoTabWnd::OnLButtonDown(UINT nFlags, CPoint point) {
  if (m_sharedScrollBar && m_splitter.PtInRect(point)) {
    m_trackingSplitter = TRUE;
    SetCapture();
    return;
  }
  if (m_resizeMode != kResizeNone && m_resizeBar.PtInRect(point)) {
    StartResize();
    return;
  }
  if (IsMDITabGroup() && GetTabFromPoint(point) == m_iActiveTab) ActivateMDIChild(m_iActiveTab);
  CDovoBaseTabWnd::OnLButtonDown(nFlags, point);
  // The base class has taken the press if it prepared a drag or marked a tab; only otherwise is it
  // passed on.
  if (m_bReadyToDetach || IsTabIndex(m_iPressed)) return;
  CWnd* target = GetWindowForMouse(point);
  if (target != nullptr) ForwardMouse(target, WM_LBUTTONDOWN, nFlags, point);
}

// The parent fills in the limits of the drag. A zero reply or an empty rectangle refuses it, and
// at that point neither the state nor the capture has changed.
void CDovoTabWnd::StartResize() {
  CWnd* parent = GetParent();
  CRect bounds;
  if (parent == nullptr ||
      parent->SendMessage(DOVO_WM_GETDRAGBOUNDS, reinterpret_cast<WPARAM>(this), reinterpret_cast<LPARAM>(&bounds)) ==
          0 ||
      bounds.IsRectEmpty()) {
    return;
  }
  m_dragBounds = bounds;
  m_resizeTracker = m_resizeBar;
  // The bar is in client coordinates, while the tracker is clamped to m_dragBounds in screen
  // coordinates.
  ClientToScreen(m_resizeTracker);
  m_resizing = TRUE;
  SetCapture();
  DrawResizeTracker(m_resizeTracker, CRect());
}

void CDovoTabWnd::OnMouseMove(UINT nFlags, CPoint point) {
  if (m_resizing) {
    MoveResizeTracker(point);
    return;
  }
  if (m_trackingSplitter) {
    MoveSplitter(point);
    return;
  }
  // Within the drag distance the move is swallowed. Beyond it the parent is asked first, and a
  // nonzero reply keeps the move from the base class.
  if (IsMDITabGroup() && m_bReadyToDetach && GetCapture() == this) {
    CPoint screen = point;
    ClientToScreen(&screen);
    if (!IsBeyondDragDistance(m_ptHot, screen)) return;
    CWnd* parent = GetParent();
    if (parent != nullptr && parent->SendMessage(DOVO_WM_ON_TABGROUPMOUSEMOVE, nFlags, MAKELPARAM(point.x, point.y))) {
      return;
    }
  }
  if (!IsFlatTab()) {
    CDovoVisualManager* look = CDovoVisualManager::GetInstance();
    // Read again on every move, so a changed look takes effect without further notice.
    m_bHighLightTabs = look->IsHighlightTabsOnMouseOver() || (IsStyle4() && look->IsTabHighlightedOnHover());
  }
  CDovoBaseTabWnd::OnMouseMove(nFlags, point);
}

void CDovoTabWnd::MoveResizeTracker(CPoint point) {
  ClientToScreen(&point);
  CRect tracker = m_resizeTracker;
  if (m_resizeMode == kResizeRight) {
    // The tracker is centred on the pointer: 4 pixels wide with the pointer at 300, it spans 298
    // to 302.
    tracker.left = point.x - m_resizeTracker.Width() / 2;
    tracker.right = tracker.left + m_resizeTracker.Width();
    ClampInto(tracker.left, tracker.right, m_dragBounds.left, m_dragBounds.right);
  } else {
    tracker.top = point.y - m_resizeTracker.Height() / 2;
    tracker.bottom = tracker.top + m_resizeTracker.Height();
    ClampInto(tracker.top, tracker.bottom, m_dragBounds.top, m_dragBounds.bottom);
  }
  if (tracker == m_resizeTracker) return;
  // Needs the old rectangle as well, so m_resizeTracker is replaced only afterwards.
  DrawResizeTracker(tracker, m_resizeTracker);
  m_resizeTracker = tracker;
}

void CDovoTabWnd::MoveSplitter(CPoint point) {
  // The width runs from the pointer to the bar's right end: with the end at 400, the tabs starting
  // at 10 and the pointer at 250 it is min(385, 150) = 150. The minimum of two arrow widths is
  // applied last and so wins when room is short.
  const int width = std::min(m_scrollBarRight - m_tabsArea.left - 5, m_scrollBarRight - point.x);
  const CRect old = m_splitter;
  m_scrollBarWidth = std::max(width, 2 * ::GetSystemMetrics(SM_CXHSCROLL));
  PlaceScrollBar();
  if (m_splitter.left > old.left) {
    // The tabs the scroll bar covered come back into sight.
    CRect uncovered(old.left - 20, old.top, m_splitter.right, old.bottom);
    uncovered.InflateRect(0, m_nTabBorderSize + 1);
    InvalidateRect(uncovered);
  }
  CRect splitter = m_splitter;
  splitter.InflateRect(0, m_nTabBorderSize);
  InvalidateRect(splitter);
  UpdateWindow();
  // The tabs' room has changed, so the old scroll offset may no longer be valid.
  ClampTabsScroll();
}

void CDovoTabWnd::OnLButtonUp(UINT nFlags, CPoint point) {
  if (m_resizing || m_trackingSplitter) {
    // Does nothing for a splitter drag, which is why the capture is released here too.
    StopResize(FALSE);
    m_trackingSplitter = FALSE;
    ReleaseCapture();
    return;
  }
  // Runs before the base class, as it still needs the capture and m_bReadyToDetach of the drag.
  if (IsMDITabGroup()) EndMDITabMove(point);
  CDovoBaseTabWnd::OnLButtonUp(nFlags, point);
}

// A release without a real drag only activates. A finished drag is reported to the parent if it
// ended outside the tab area, after the capture has been given up.
void CDovoTabWnd::EndMDITabMove(CPoint point) {
  CPoint screen = point;
  ClientToScreen(&screen);
  if (GetCapture() != this || !m_bReadyToDetach || !IsBeyondDragDistance(m_ptHot, screen)) {
    ActivateMDIChild(-1);
    return;
  }
  ReleaseCapture();
  CWnd* parent = GetParent();
  if (!IsPtInTabArea(point) && parent != nullptr) {
    parent->SendMessage(DOVO_WM_ON_MOVETABCOMPLETE, reinterpret_cast<WPARAM>(this), MAKELPARAM(point.x, point.y));
  }
}

void CDovoTabWnd::StopResize(BOOL bCancel) {
  if (!m_resizing) return;
  // Drawn a second time the tracker goes.
  DrawResizeTracker(m_resizeTracker, CRect());
  // Cleared before the capture goes, so a call that arrives during the release finds nothing to
  // stop.
  m_resizing = FALSE;
  ReleaseCapture();
  CWnd* parent = GetParent();
  if (!bCancel && parent != nullptr) {
    // Only the dragged edge differs from the present window. The window is not sized here: the
    // parent gets the wanted rectangle, in screen coordinates and valid only during the call.
    CRect window;
    GetWindowRect(window);
    if (m_resizeMode == kResizeRight) {
      window.right = m_resizeTracker.right;
    } else {
      window.bottom = m_resizeTracker.bottom;
    }
    parent->SendMessage(DOVO_WM_ON_DRAGCOMPLETE, reinterpret_cast<WPARAM>(this), reinterpret_cast<LPARAM>(&window));
  }
  m_resizeTracker.SetRectEmpty();
  m_dragBounds.SetRectEmpty();
}

void CDovoTabWnd::OnCancelMode() {
  CWnd* parent = GetParent();
  // Sent while the capture still shows that a move is under way.
  if (IsMDITabGroup() && GetCapture() == this && parent != nullptr) parent->SendMessage(DOVO_WM_ON_CANCELTABMOVE);
  CDovoBaseTabWnd::OnCancelMode();
  StopResize(TRUE);
  if (m_trackingSplitter) {
    m_trackingSplitter = FALSE;
    ReleaseCapture();
  }
}

void CDovoTabWnd::OnLButtonDblClk(UINT nFlags, CPoint point) {
  // Windows hands clicks on a disabled child to its parent, so a double click on a disabled scroll
  // button arrives here and must not act on what lies below.
  for (POSITION position = m_buttons.GetHeadPosition(); position != nullptr;) {
    CRect button;
    ::GetWindowRect(m_buttons.GetNext(position), &button);
    ScreenToClient(button);
    if (button.PtInRect(point)) return;
  }
  CWnd* target = GetWindowForMouse(point);
  if (target != nullptr) {
    ForwardMouse(target, WM_LBUTTONDBLCLK, nFlags, point);
    return;
  }
  CDovoBaseTabWnd::OnLButtonDblClk(nFlags, point);
}

BOOL CDovoTabWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  CPoint cursor;
  ::GetCursorPos(&cursor);
  ScreenToClient(&cursor);
  if (IsFlatTab() && m_splitter.PtInRect(cursor)) {
    ::SetCursor(dovoGlobalData.m_cursorSplitHorz);
    return TRUE;
  }
  if (m_resizeMode != kResizeNone && m_resizeBar.PtInRect(cursor)) {
    ::SetCursor(m_resizeMode == kResizeRight ? dovoGlobalData.m_cursorSplitHorz : dovoGlobalData.m_cursorSplitVert);
    return TRUE;
  }
  return CDovoBaseTabWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CDovoTabWnd::OnSetFocus(CWnd* pOldWnd) {
  CDovoBaseTabWnd::OnSetFocus(pOldWnd);
  CWnd* active = GetActiveWnd();
  // GetSafeHwnd accepts a null pointer, so without an active window the focus stays here.
  if (active->GetSafeHwnd() != nullptr) active->SetFocus();
}
