/*
 * Turns mouse input on the strip into activating, closing, reordering and detaching tabs. A press
 * leaves state that later moves and the release read: m_iHighlighted is the tab under the cursor,
 * m_iPressed the tab waiting for its release when tabs activate on mouse up, and m_bReadyToDetach
 * marks a running drag. The mouse capture follows these states, and OnCancelMode resets them
 * together. Detaching a tab can destroy this window, so callers keep its handle and test it before
 * touching members again.
 */
#include "ui/frames/CDovoBaseTabWnd.h"

#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

void InvalidateTabRect(CWnd& wnd, const CRect& rect) {
  if (!rect.IsRectEmpty()) wnd.InvalidateRect(rect);
}

}  // namespace

void CDovoBaseTabWnd::InvalidateTab(int iTab) {
  if (IsTabIndex(iTab)) InvalidateTabRect(*this, m_arTabs[iTab]->m_rect);
}

void CDovoBaseTabWnd::RedrawCloseButton(int iTab) {
  if (!IsTabIndex(iTab)) return;
  InvalidateTabRect(*this, m_arTabs[iTab]->m_rectClose);
  UpdateWindow();
}

// The two mouse flags are up only while SetActiveTab runs, so code called from there can tell a
// user's choice from a programmatic one. Clearing m_bActivateTabNotified first means that a set
// flag afterwards stems from this activation.
BOOL CDovoBaseTabWnd::ActivateTabByMouse(int iTab, BOOL bRecordPrevious) {
  if (bRecordPrevious) m_iPrevActiveTab = m_iActiveTab;
  m_bActivateTabNotified = FALSE;
  m_bUserSelectedTab = TRUE;
  m_bSetActiveTabByMouse = TRUE;
  const BOOL activated = SetActiveTab(iTab);
  m_bUserSelectedTab = FALSE;
  m_bSetActiveTabByMouse = FALSE;
  if (!activated) {
    m_bWindowPosChanged = FALSE;
    return FALSE;
  }
  // The derived window may have told the parent already.
  if (!m_bActivateTabNotified) FireChangeActiveTab(m_iActiveTab);
  return TRUE;
}

void CDovoBaseTabWnd::FocusActiveWnd() {
  if (CWnd* active = GetActiveWnd(); active->GetSafeHwnd() != nullptr) active->SetFocus();
}

void CDovoBaseTabWnd::OnLButtonDown(UINT nFlags, CPoint point) {
  if (IsMouseIgnored()) return;
  // Cleared before anything can move the window, so that the test at the end sees only changes
  // made during this press.
  m_bWindowPosChanged = FALSE;
  CDovoWnd::OnLButtonDown(nFlags, point);

  const int iTab = GetTabFromPoint(point);
  if (IsTabIndex(iTab) && m_arTabs[iTab]->m_rectClose.PtInRect(point)) {
    m_arTabs[iTab]->m_bClosePressed = TRUE;
    RedrawCloseButton(iTab);
    return;
  }
  m_iHighlighted = iTab;
  if (m_iHighlighted < 0) return;
  const int iPressed = m_iHighlighted;
  // Kept now, because activation below changes m_iActiveTab.
  const BOOL wasActive = iPressed == m_iActiveTab;
  // In this mode the press only remembers the tab: ReleaseOnPressedTab activates it, and no drag
  // starts.
  if (IsActivateOnMouseUp()) {
    m_iPressed = iPressed;
  } else if (!wasActive) {
    if (m_arTabs[iPressed]->m_bIsNewTab) {
      FireNewTab();
      return;
    }
    if (!ActivateTabByMouse(iPressed, TRUE)) return;
  } else {
    FocusActiveWnd();
  }
  if (!wasActive) InvalidateTab(iPressed);
  if (IsActivateOnMouseUp()) return;

  // Gives up the capture that hovering took; StartTabDrag takes it anew if a drag begins.
  ReleaseCapture();
  m_iHighlighted = -1;
  // A press that re-laid the strip out under the cursor starts no drag.
  if (GetTabFromPoint(point) == iPressed && !m_bWindowPosChanged) StartTabDrag(point);
}

void CDovoBaseTabWnd::StartTabDrag(CPoint point) {
  m_bReadyToDetach = TRUE;
  SetCapture();
  ::GetCursorPos(&m_ptHot);
  // Lets OnLButtonUp tell whether the drag changed the tab's place.
  m_iTabBeforeDrag = m_iActiveTab;
  // A press at x = 130 on a tab whose left edge is 100 gives 30; SwapActiveTabTo uses it to put
  // the cursor back at the same spot on the moved tab.
  m_nOffsetFromTabLeft = IsTabIndex(m_iActiveTab) ? point.x - m_arTabs[m_iActiveTab]->m_rect.left : 0;
}

void CDovoBaseTabWnd::TrackCloseButton(CPoint point) {
  if (!IsTabIndex(m_iHighlighted) || !IsTabCloseButtons()) return;
  CDovoTabInfo& tab = *m_arTabs[m_iHighlighted];
  const BOOL over = tab.m_rectClose.PtInRect(point);
  // Repaints only when the cursor enters or leaves the button, not on every move over it.
  if (over == tab.m_bCloseHighlighted) return;
  tab.m_bCloseHighlighted = over;
  RedrawCloseButton(m_iHighlighted);
}

void CDovoBaseTabWnd::OnMouseMove(UINT nFlags, CPoint point) {
  if (IsMouseIgnored()) return;
  TrackCloseButton(point);

  // While a tab is merely hovered, the capture brings in moves from outside too, so the window
  // really under the cursor must be looked up to notice that the mouse has left.
  if (m_iHighlighted >= 0 && m_iPressed < 0 && !m_bReadyToDetach) {
    CPoint screen = point;
    ClientToScreen(&screen);
    if (WindowFromPoint(screen)->GetSafeHwnd() != GetSafeHwnd()) {
      ReleaseCapture();
      const int iLeft = m_iHighlighted;
      m_iHighlighted = -1;
      InvalidateTab(iLeft);
      OnHighlightedTabChanged(iLeft);
      CDovoWnd::OnMouseMove(nFlags, point);
      return;
    }
  }
  UpdateHighlight(point);
  if (m_bReadyToDetach) {
    const HWND self = GetSafeHwnd();
    DragTab(point);
    // A detach may take this window away with its emptied tabbed pane.
    if (!::IsWindow(self)) return;
  }
  CDovoWnd::OnMouseMove(nFlags, point);
}

void CDovoBaseTabWnd::UpdateHighlight(CPoint point) {
  const int iOld = m_iHighlighted;
  int iHot = GetTabFromPoint(point);
  // While a tab is held pressed, only that tab can be hot: with tab 2 pressed, moving over tab 3
  // gives -1, and moving back gives 2.
  if (m_iPressed >= 0 && iHot != m_iPressed) iHot = -1;
  m_iHighlighted = iHot;
  if (iHot == iOld || (!m_bHighLightTabs && !IsTabCloseButtons())) return;
  // Hovering takes the capture so that the move that leaves the strip still arrives and clears the
  // highlight. A press or drag in progress keeps it.
  if (iOld < 0 && iHot >= 0) {
    SetCapture();
  } else if (iHot < 0 && m_iPressed < 0 && !m_bReadyToDetach) {
    ReleaseCapture();
  }
  OnHighlightedTabChanged(iOld);
  InvalidateTab(iOld);
  InvalidateTab(iHot);
}

// Inside the tab area a drag reorders tabs; outside it the tab is detached.
void CDovoBaseTabWnd::DragTab(CPoint point) {
  if (IsPtInTabArea(point)) {
    if (m_iTabsNum > 1 && m_bTabsSwapByDrag) SwapActiveTabTo(point);
    return;
  }
  const HWND self = GetSafeHwnd();
  // Counted before the detach changes it. Starting with three tabs, a successful detach ends the
  // drag here; starting with two, the drag state stays on until the button is released.
  const int tabsAtStart = m_iTabsNum;
  const BOOL detached = DetachTab(kDetachByMouse, -1, FALSE);
  if (!::IsWindow(self)) return;
  if (detached && tabsAtStart > 2) m_bReadyToDetach = FALSE;
}

void CDovoBaseTabWnd::SwapActiveTabTo(CPoint point) {
  const int iTarget = GetTabFromPoint(point);
  if (iTarget < 0 || iTarget == m_iActiveTab || !IsTabIndex(m_iActiveTab)) return;
  SwapTabs(m_iActiveTab, iTarget);
  RecalcLayout();
  SetActiveTab(iTarget);
  // The cursor keeps its hold on the dragged tab where the tab now is.
  const CRect& rect = m_arTabs[iTarget]->m_rect;
  // Tabs differ in width. Swap a tab at 0 to 50 with one at 50 to 200 while the cursor is at 60:
  // the dragged tab lands at 150 to 200, the cursor is over the other tab, and the next move would
  // swap them back. With an offset of 10 the cursor goes to 160.
  if (GetTabFromPoint(point) != iTarget) {
    CPoint cursor(rect.left + m_nOffsetFromTabLeft, point.y);
    ClientToScreen(&cursor);
    ::SetCursorPos(cursor.x, cursor.y);
  }
}

void CDovoBaseTabWnd::OnLButtonUp(UINT nFlags, CPoint point) {
  if (IsTabIndex(m_iHighlighted) && m_arTabs[m_iHighlighted]->m_bClosePressed) {
    CDovoTabInfo& tab = *m_arTabs[m_iHighlighted];
    tab.m_bClosePressed = FALSE;
    tab.m_bCloseHighlighted = FALSE;
    RedrawCloseButton(m_iHighlighted);
    // Closing comes last because it can remove the tab that the reference points to.
    if (tab.m_rectClose.PtInRect(point)) CloseTabWnd(tab.m_pWnd);
    return;
  }
  // Must precede the reset below, since NotifyTabMoved sends m_iTabBeforeDrag as the old index.
  if (m_iTabBeforeDrag >= 0 && m_iActiveTab != m_iTabBeforeDrag) NotifyTabMoved();
  m_iTabBeforeDrag = -1;
  if (m_bReadyToDetach) {
    m_bReadyToDetach = FALSE;
    ReleaseCapture();
  }
  if (IsActivateOnMouseUp()) {
    ReleaseOnPressedTab(point);
  } else {
    m_iPressed = -1;
    m_iHighlighted = -1;
  }
  if (IsStyle4()) {
    CRect top;
    CRect bottom;
    GetTabArea(top, bottom);
    InvalidateRect(top, FALSE);
    InvalidateRect(bottom, FALSE);
    UpdateWindow();
  }
  CDovoWnd::OnLButtonUp(nFlags, point);
}

void CDovoBaseTabWnd::ReleaseOnPressedTab(CPoint point) {
  const int iPressed = m_iPressed;
  const int iActiveBefore = m_iActiveTab;
  // Pressing tab 1 and releasing over tab 2 activates neither.
  if (iPressed >= 0 && iPressed != m_iActiveTab && GetTabFromPoint(point) == iPressed) {
    ActivateTabByMouse(iPressed, TRUE);
  }
  m_iPressed = -1;
  if (!IsStyle4()) m_iHighlighted = -1;
  ReleaseCapture();
  if (m_iActiveTab != iActiveBefore) {
    InvalidateTab(iActiveBefore);
    InvalidateTab(m_iActiveTab);
  }
}

void CDovoBaseTabWnd::NotifyTabMoved() {
  CWnd* parent = GetParent();
  if (parent == nullptr) return;
  const WPARAM from = static_cast<WPARAM>(m_iTabBeforeDrag);
  const LPARAM to = static_cast<LPARAM>(m_iActiveTab);
  parent->SendMessage(DOVO_WM_ON_MOVE_TAB, from, to);
  // The frame hears of moves in its tabbed panes.
  if (dynamic_cast<CDovoBaseTabbedBar*>(parent) == nullptr) return;
  if (CFrameWnd* frame = parent->GetParentFrame()) frame->SendMessage(DOVO_WM_ON_MOVE_TAB, from, to);
}

void CDovoBaseTabWnd::OnLButtonDblClk(UINT nFlags, CPoint point) {
  // Where labels can be edited, a double click renames the active tab and never detaches.
  if (m_bIsInPlaceEdit) {
    if (GetTabFromPoint(point) == m_iActiveTab) StartRenameTab(m_iActiveTab);
  } else if (FindTargetWnd(point) == nullptr) {
    const HWND self = GetSafeHwnd();
    DetachTab(kDetachByDoubleClick, -1, FALSE);
    // The detach may have taken this window away with its emptied tabbed pane.
    if (!::IsWindow(self)) return;
  }
  CDovoWnd::OnLButtonDblClk(nFlags, point);
}

void CDovoBaseTabWnd::OnRButtonDown(UINT nFlags, CPoint point) {
  CDovoWnd::OnRButtonDown(nFlags, point);
  if (!m_bActivateOnRightClick) return;
  const int iTab = GetTabFromPoint(point);
  if (iTab < 0) return;
  if (iTab == m_iActiveTab) {
    FocusActiveWnd();
  } else {
    // FALSE leaves m_iPrevActiveTab as it was, unlike a left click.
    ActivateTabByMouse(iTab, FALSE);
  }
}

void CDovoBaseTabWnd::OnMButtonUp(UINT nFlags, CPoint point) {
  if (m_bIsMDITab) {
    const int iTab = GetTabFromPoint(point);
    if (IsTabIndex(iTab)) CloseTabWnd(m_arTabs[iTab]->m_pWnd);
  }
  CDovoWnd::OnMButtonUp(nFlags, point);
}

void CDovoBaseTabWnd::OnCancelMode() {
  CDovoWnd::OnCancelMode();
  // Copied because the index is reset before the change is announced and the old tab repainted.
  const int iLeft = m_iHighlighted;
  if (m_bReadyToDetach || m_iPressed >= 0 || iLeft >= 0) {
    ReleaseCapture();
    m_iHighlighted = -1;
    m_iPressed = -1;
    OnHighlightedTabChanged(iLeft);
    InvalidateTab(iLeft);
  }
  EndRenameTab();
  m_bReadyToDetach = FALSE;
}

void CDovoBaseTabWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos) {
  CDovoWnd::OnWindowPosChanged(lpwndpos);
  // Also set by moves that an activation causes while OnLButtonDown is still running, which then
  // starts no drag.
  m_bWindowPosChanged = TRUE;
}
