/*
 * Breaks a tabbed pane up into its single panes, either to dock each one on a double click or to
 * auto-hide each behind its own toolbar. Both paths hide the pane, collect the visible detachable
 * tabs, release them from last to first and then deal with the tabs that remain. The panes are
 * collected before the first release because tab numbers can move as tabs leave.
 */
#include "ui/docking/CDovoAutoHideToolBar.h"
#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"

namespace {

using PaneList = CArray<CDovoDockingControlBar*, CDovoDockingControlBar*>;

// Switched off while the tabs split, and back to what it was after.
class MinSizeHandlingOff {
 public:
  MinSizeHandlingOff() : m_saved(CDovoControlBar::m_handleMinSize) { CDovoControlBar::m_handleMinSize = FALSE; }
  ~MinSizeHandlingOff() { CDovoControlBar::m_handleMinSize = m_saved; }
  MinSizeHandlingOff(const MinSizeHandlingOff&) = delete;
  MinSizeHandlingOff& operator=(const MinSizeHandlingOff&) = delete;

 private:
  BOOL m_saved;
};

BOOL HasRecentDockedPlace(const CDovoDockingControlBar& pane) {
  return pane.m_recentDockInfo.GetRecentContainer(TRUE) != nullptr ||
         pane.m_recentDockInfo.GetRecentTabContainer(TRUE) != nullptr;
}

}  // namespace

void CDovoBaseTabbedBar::CollectDetachableTabs(PaneList& panes) const {
  for (int tab = 0; tab < GetTabsNum(); tab++) {
    auto* pane = dynamic_cast<CDovoDockingControlBar*>(m_pTabWnd->GetTabWnd(tab));
    if (pane != nullptr && m_pTabWnd->IsTabVisible(tab) && m_pTabWnd->IsTabDetachable(tab)) panes.Add(pane);
  }
}

// Turns a tab back into a pane with a caption. The caller then moves it elsewhere, by docking it
// or by SetParent.
void CDovoBaseTabbedBar::ReleaseTab(CDovoDockingControlBar& pane, int iTab) {
  m_pTabWnd->RemoveTab(iTab, FALSE);
  pane.SetCaptionStyle(TRUE);
  // Still a child of the tab window: the place recorded is this pane's.
  pane.StoreRecentTabInfo();
}

// FALSE means that no visible tab is left; the pane then stays hidden, as the callers made it.
BOOL CDovoBaseTabbedBar::ShowRemainingTabs() {
  if (GetVisibleTabsNum() == 0) return FALSE;
  int first = -1;
  GetFirstVisibleTab(first);
  if (m_pTabWnd->GetActiveTab() < 0) m_pTabWnd->SetActiveTab(first);
  m_pTabWnd->RecalcLayout();
  ShowControlBar(TRUE, FALSE, FALSE);
  return TRUE;
}

BOOL CDovoBaseTabbedBar::CanSplitByDoubleClick() const {
  if (GetParentMiniFrame() == nullptr) return m_recentDockInfo.GetRecentContainer(FALSE) == nullptr;
  // Each tab goes back to a place of its own: the pane itself was never
  // docked as a whole.
  if (m_recentDockInfo.GetRecentContainer(TRUE) != nullptr) return FALSE;
  // Hidden tabs count here too, though they are not collected: one detachable pane without a
  // docked place keeps the tabs together.
  for (int tab = 0; tab < GetTabsNum(); tab++) {
    auto* pane = dynamic_cast<CDovoDockingControlBar*>(m_pTabWnd->GetTabWnd(tab));
    if (pane != nullptr && m_pTabWnd->IsTabDetachable(tab) && !HasRecentDockedPlace(*pane)) return FALSE;
  }
  return TRUE;
}

BOOL CDovoBaseTabbedBar::DockControlBar(CDovoDockingControlBar* target, LPCRECT rect, int dockMethod) {
  if (dockMethod != DM_DBL_CLICK || m_pTabWnd == nullptr || !CanSplitByDoubleClick()) {
    return CDovoDockingControlBar::DockControlBar(target, rect, dockMethod);
  }
  ShowControlBar(FALSE, TRUE, FALSE);
  PaneList panes;
  CollectDetachableTabs(panes);
  for (INT_PTR i = panes.GetSize() - 1; i >= 0; i--) {
    CDovoDockingControlBar* pane = panes[i];
    // The number is looked up afresh for each pane, as earlier releases may have changed it.
    ReleaseTab(*pane, m_pTabWnd->GetTabFromHwnd(pane->GetSafeHwnd()));
    pane->DockControlBar(pane, nullptr, DM_DBL_CLICK);
  }
  // An emptied pane loses its window, so the base docking must not run after this.
  if (GetTabsNum() == 0) {
    DestroyWindow();
    return FALSE;
  }
  if (!ShowRemainingTabs()) return TRUE;
  return CDovoDockingControlBar::DockControlBar(target, rect, dockMethod);
}

CDovoAutoHideToolBar* CDovoBaseTabbedBar::ChangeAutoHideMode(BOOL bMode, DWORD dwAlignment,
                                                             CDovoAutoHideToolBar* pCurrAutoHideBar, BOOL bUseTimer) {
  if (m_pTabWnd == nullptr)
    return CDovoDockingControlBar::ChangeAutoHideMode(bMode, dwAlignment, pCurrAutoHideBar, bUseTimer);
  // Lives until the function returns, so the base call near the end also runs with it off and
  // GetMinSize does not ask the active tab.
  const MinSizeHandlingOff minSizeOff;
  ShowControlBar(FALSE, TRUE, FALSE);

  PaneList panes;
  CollectDetachableTabs(panes);
  // Read before the releases, which can change the active tab.
  CWnd* active = m_pTabWnd->GetActiveWnd();
  CFrameWnd* site = GetDockSite();
  for (INT_PTR i = panes.GetSize() - 1; i >= 0; i--) {
    CDovoDockingControlBar* pane = panes[i];
    ReleaseTab(*pane, m_pTabWnd->GetTabFromHwnd(pane->GetSafeHwnd()));
    CWnd* oldParent = pane->GetParent();
    pane->SetParent(site);
    pane->OnAfterChangeParent(oldParent);
  }

  CDovoAutoHideToolBar* last = nullptr;
  BOOL activeMarked = FALSE;
  // Forward this time, so that the toolbars are made in tab order. Of three panes, number 0 opens
  // the group and number 2 closes it; a lone pane does both.
  for (INT_PTR i = 0; i < panes.GetSize(); i++) {
    CDovoDockingControlBar* pane = panes[i];
    const BOOL isActive = pane == active;
    CDovoAutoHideToolBar* toolBar = pane->ChangeAutoHideMode(TRUE, dwAlignment, nullptr, bUseTimer && isActive);
    if (toolBar == nullptr) continue;
    toolBar->m_bFirstInGroup = i == 0;
    toolBar->m_bLastInGroup = i == panes.GetSize() - 1;
    toolBar->SetActiveInGroup(isActive);
    activeMarked |= isActive;
    last = toolBar;
  }
  if (last != nullptr) {
    // The active tab may have stayed behind, not being detachable; the group then marks its last
    // toolbar instead.
    if (!activeMarked) last->SetActiveInGroup(TRUE);
    if (CDovoDockBar* strip = last->GetParentDockBar()) strip->AdjustLayout();
  }

  CDovoAutoHideToolBar* result = pCurrAutoHideBar;
  // If no visible tab remains, the result is the caller's own toolbar, null if it gave none, and
  // the pane is left hidden rather than destroyed.
  if (GetTabsNum() > 0 && ShowRemainingTabs()) {
    result = CDovoDockingControlBar::ChangeAutoHideMode(bMode, dwAlignment, pCurrAutoHideBar, bUseTimer);
  }
  if (result != nullptr) result->UpdateVisibleState();
  return result;
}
