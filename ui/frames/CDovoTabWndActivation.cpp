/*
 * Switches the tab strip from one tab to another and carries out what follows from it.
 * SetActiveTab is the centre: it may refuse the change, then hides the old window, shows the new
 * one, updates scrolling, layout, focus and close button, and tells listeners. The parent's
 * painting can be held back meanwhile, so that the steps appear as one. Afterwards a timer may
 * slide the indicator from the old tab to the new one, using an offset and a step that the drawing
 * code also reads.
 */
#include <afxext.h>

#include "ui/bars/CDovoBaseControlBar.h"
#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/CDovoTabInfo.h"
#include "ui/frames/CDovoTabWnd.h"

namespace {

constexpr UINT_PTR kIndicatorTimer = 1;
constexpr UINT kIndicatorTickMs = 50;
// The behaviour bit of a bar whose floating frame rolls up while the mouse is away.
constexpr DWORD kAutoRollUp = 0x10;

}  // namespace

// Returns TRUE when the requested tab, or the one standing in for it, is active at the end,
// including when it already was. A bad index, a strip holding just the placeholder, a missing
// window or a veto gives FALSE. Nothing returns early between taking the redraw lock and releasing
// it; an added return there would leave the parent unpainted.
BOOL CDovoTabWnd::SetActiveTab(int iTab) {
  if (iTab < 0 || iTab >= m_iTabsNum) return FALSE;
  if (iTab == m_iActiveTab) {
    // The tab may be current while its MDI child is not, so the child is activated again.
    if (IsMDITabGroup()) ActivateMDIChild(m_iActiveTab);
    return TRUE;
  }
  StopIndicatorAnimation();
  // The placeholder sits last and cannot become active. With four tabs, a request for index 3
  // becomes 2, and if 2 is already active there is nothing left to do.
  if (HasNewTabPlaceholder() && m_arTabs[m_iTabsNum - 1]->m_bIsNewTab) {
    if (m_iTabsNum <= 1) return FALSE;
    if (iTab == m_iTabsNum - 1) iTab--;
    if (iTab == m_iActiveTab) return TRUE;
  }
  // A tab without a window cannot be shown: fail before anything changes.
  CWnd* wnd = m_arTabs[iTab]->m_pWnd;
  if (wnd->GetSafeHwnd() == nullptr) return FALSE;
  // A nonzero answer vetoes the change, so this must be asked before any window is hidden.
  if (FireChangingActiveTab(iTab)) return FALSE;

  const BOOL redrawLocked = LockParentRedraw();
  const int previous = m_iActiveTab;
  if (IsTabIndex(previous) && m_bHideInactiveWindow) {
    CWnd* previousWnd = m_arTabs[previous]->m_pWnd;
    if (previousWnd->GetSafeHwnd() != nullptr) previousWnd->ShowWindow(SW_HIDE);
  }
  m_iActiveTab = iTab;
  // The strip's shared bar scrolls the window; a bar of its own would be a second one.
  if (m_sharedScrollBar) HideActiveWndScrollBar();
  ShowActiveWnd(wnd);

  EnsureVisible(m_iActiveTab);
  if (m_flat) UpdateSharedScrollBar();
  // Tab widths follow the active tab.
  if (m_boldActiveTab || m_closeOnTabMode != 0) RecalcLayout();
  // Runs after scrolling and layout, which can move tabs; the new tab's rectangle must be its
  // final one.
  if (IsTabIndex(previous)) StartIndicatorAnimation(m_arTabs[previous]->m_rect, m_arTabs[m_iActiveTab]->m_rect);
  if (GetSafeHwnd() != nullptr) {
    Invalidate();
    UpdateWindow();
  }

  // The first activation, with no previous tab, leaves the focus where it is.
  if (previous != -1) FocusActiveWnd(wnd);
  EnableCloseButtonFor(wnd);
  FireChangeActiveTab(m_iActiveTab);
  if (redrawLocked) UnlockParentRedraw();
  FollowAutoRollUp(wnd);
  return TRUE;
}

// Accepts -1 for the active tab and ignores an index other than the active one, so it cannot be
// used to switch tabs.
void CDovoTabWnd::ActivateMDIChild(int iTab) {
  if (iTab == -1) iTab = m_iActiveTab;
  if (!IsTabIndex(iTab) || iTab != m_iActiveTab) return;
  CWnd* wnd = m_arTabs[iTab]->m_pWnd;
  CWnd* parent = GetParent();
  if (wnd->GetSafeHwnd() == nullptr || parent == nullptr) return;
  parent->SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(wnd->GetSafeHwnd()));
  wnd->SetFocus();
}

BOOL CDovoTabWnd::ActivateTabByKeyboard(int iTab) {
  // The flag is up just while SetActiveTab runs, so code called from there can tell a keyboard
  // switch from others.
  m_bSetActiveTabByKeyboard = TRUE;
  const BOOL activated = SetActiveTab(iTab);
  m_bSetActiveTabByKeyboard = FALSE;
  return activated;
}

void CDovoTabWnd::ShowActiveWnd(CWnd* wnd) {
  wnd->ShowWindow(SW_SHOW);
  // Inactive windows that stay shown share the same area, so the new one has to be raised above
  // them.
  if (!m_bHideInactiveWindow) wnd->BringWindowToTop();
  if (m_resizeWindows) {
    // One pixel wider and back makes the window lay its content out anew.
    const UINT flags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    wnd->SetWindowPos(nullptr, 0, 0, m_wndArea.Width() + 1, m_wndArea.Height(), flags);
    wnd->SetWindowPos(nullptr, 0, 0, m_wndArea.Width(), m_wndArea.Height(), flags);
  }
}

// A view is activated through its frame, which keeps the frame's record of the active view
// correct. Other windows, and views when m_bNoViewActivation is set, get the plain focus if
// m_bActivateTabSetsFocus allows it.
void CDovoTabWnd::FocusActiveWnd(CWnd* wnd) {
  auto* view = dynamic_cast<CView*>(wnd);
  if (view != nullptr && !m_bNoViewActivation) {
    CFrameWnd* frame = view->GetParentFrame();
    if (frame != nullptr) frame->SetActiveView(view);
  } else if (m_bActivateTabSetsFocus) {
    wnd->SetFocus();
  }
}

// The strip closes only what the window's own system menu would close.
void CDovoTabWnd::EnableCloseButtonFor(CWnd* wnd) {
  if (m_closeTabButton.GetSafeHwnd() == nullptr) return;
  BOOL enable = TRUE;
  CMenu* systemMenu = wnd->GetSystemMenu(FALSE);
  if (systemMenu != nullptr) {
    const UINT state = systemMenu->GetMenuState(SC_CLOSE, MF_BYCOMMAND);
    // GetMenuState gives -1 when the menu has no close item. That value has all bits set and would
    // look disabled, so it is tested first and leaves the button enabled.
    enable = state == static_cast<UINT>(-1) || (state & (MF_DISABLED | MF_GRAYED)) == 0;
  }
  m_closeTabButton.EnableWindow(enable);
}

// TRUE means that painting is off and the caller must call UnlockParentRedraw. The lock is taken
// just for MDI tabs with at least two tabs, inside a CDovoMDIFrameWnd that does not suppress it.
BOOL CDovoTabWnd::LockParentRedraw() {
  CWnd* parent = GetParent();
  auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(GetParentFrame());
  if (parent == nullptr || frame == nullptr || frame->m_bSuppressTabRedrawLock || !m_bIsMDITab ||
      m_bDisableMDIRedrawLock || m_iTabsNum <= 1) {
    return FALSE;
  }
  parent->SetRedraw(FALSE);
  return TRUE;
}

void CDovoTabWnd::UnlockParentRedraw() {
  CWnd* parent = GetParent();
  if (parent == nullptr) return;
  parent->SetRedraw(TRUE);
  // Turning redraw on again repaints nothing by itself, so the parent and its children are
  // invalidated and painted at once.
  const UINT flags = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW;
  if (!m_bRedrawOwnRect) {
    parent->RedrawWindow(nullptr, nullptr, flags);
    return;
  }
  CRect own;
  GetWindowRect(own);
  parent->ScreenToClient(own);
  parent->RedrawWindow(own, nullptr, flags);
}

// Copies the roll-up bit from the shown bar to the pane around it, leaving the pane's other bits
// alone. A pane style of 0x13 with a bar lacking the bit becomes 0x03, and the floating frame's
// timer is stopped.
void CDovoTabWnd::FollowAutoRollUp(CWnd* wnd) {
  auto* pane = dynamic_cast<CDovoBaseTabbedBar*>(GetParent());
  auto* bar = dynamic_cast<CDovoBaseControlBar*>(wnd);
  if (pane == nullptr || bar == nullptr) return;
  const DWORD rollUp = bar->GetBehaviourStyle() & kAutoRollUp;
  pane->SetBehaviourStyle((pane->GetBehaviourStyle() & ~kAutoRollUp) | rollUp);
  CDovoMiniFrameWnd* miniFrame = bar->GetParentMiniFrame();
  if (miniFrame == nullptr) return;
  if (rollUp != 0) {
    miniFrame->StartRollUpTimer();
  } else {
    miniFrame->StopRollUpTimer();
  }
}

void CDovoTabWnd::StartIndicatorAnimation(const CRect& from, const CRect& to) {
  if (!IsStyle8() || !m_animateIndicator || m_bIsMDITab || from.IsRectEmpty() || to.IsRectEmpty()) return;
  const int distance = to.left - from.left;
  // For tabs 90 pixels apart the step is 30 and the offset starts at -90, which puts the indicator
  // over the old tab. A distance under 3 pixels gives a step of 0 and no animation.
  m_animationStep = distance / 3;
  if (m_animationStep == 0) return;
  m_animationOffset = -distance;
  SetTimer(kIndicatorTimer, kIndicatorTickMs, nullptr);
}

// A zero step also tells the drawing code to put the indicator exactly on the active tab.
void CDovoTabWnd::StopIndicatorAnimation() {
  m_animationOffset = 0;
  m_animationStep = 0;
  if (GetSafeHwnd() != nullptr) KillTimer(kIndicatorTimer);
}

void CDovoTabWnd::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent != kIndicatorTimer) {
    CDovoBaseTabWnd::OnTimer(nIDEvent);
    return;
  }
  m_animationOffset += m_animationStep;
  const int step = m_animationStep;
  // The offset runs towards 0 from either side. Starting at -90 with step 30 it goes -60, -31, -3,
  // then 24, which is past the target, so the animation stops and the offset is reset to 0. A late
  // tick after a stop finds step 0 and ends here too.
  const BOOL shortOfTarget = (step >= 1 && m_animationOffset < 0) || (step <= -1 && m_animationOffset > 0);
  if (shortOfTarget) {
    // The indicator slows down as it nears the tab.
    if (step >= 2) m_animationStep--;
    if (step < -1) m_animationStep++;
  } else {
    StopIndicatorAnimation();
  }
  CRect band;
  GetClientRect(band);
  const int indicatorHeight = GetTabsAdditionalHeight();
  if (m_location == LOCATION_BOTTOM) {
    band.top = m_tabsArea.top - indicatorHeight;
  } else {
    band.bottom = m_tabsArea.bottom + indicatorHeight;
  }
  RedrawWindow(band, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Expects m_iHighlighted to hold the new tab already. The old tab loses its close button state,
// and in modes 2 and 3 the new one gets a close rectangle.
void CDovoTabWnd::OnHighlightedTabChanged(int iPrevHighlighted) {
  int mode = m_closeOnTabMode;
  // Flat tabs have no close button that follows the mouse, so these modes count as 1.
  if (IsFlatTab() && (mode == 2 || mode == 3)) mode = 1;
  if (mode == 0) return;
  const UINT redraw = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;
  if (IsTabIndex(iPrevHighlighted)) {
    CDovoTabInfo* tab = m_arTabs[iPrevHighlighted];
    tab->m_bClosePressed = FALSE;
    tab->m_bCloseHighlighted = FALSE;
    // The active tab keeps its close rectangle when the mouse leaves it.
    if (mode <= 3 && iPrevHighlighted != m_iActiveTab) tab->m_rectClose.SetRectEmpty();
    RedrawWindow(tab->m_rect, nullptr, redraw);
  }
  if ((mode == 2 || mode == 3) && IsTabIndex(m_iHighlighted) && !m_arTabs[m_iHighlighted]->m_bIsNewTab) {
    CDovoTabInfo* tab = m_arTabs[m_iHighlighted];
    CalcTabCloseRect(tab, m_iHighlighted);
    RedrawWindow(tab->m_rect, nullptr, redraw);
  }
}
