/*
 * Adds, merges, removes, shows and detaches the tabs of a tabbed pane. To remove, show or detach,
 * the caller names a window, which is turned into a tab number through its handle; a window that
 * is no tab yields FALSE. The pane follows its tabs: ShowTab keeps it shown while at least one tab
 * is visible, and RemoveControlBar may destroy it with its last tab, depending on
 * DestroyWhenEmpty.
 */
#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"

namespace {

constexpr UINT kNoImage = static_cast<UINT>(-1);

}  // namespace

// FALSE covers a refused window, including one that already is a tab, and also a merged tabbed
// pane: its tabs move over, but it gets no tab of its own and its window is destroyed.
BOOL CDovoBaseTabbedBar::AddTab(CWnd* pNewBar, BOOL bVisible, BOOL bSetActive, BOOL bDetachable) {
  if (m_pTabWnd == nullptr || m_pTabWnd->GetSafeHwnd() == nullptr || pNewBar == nullptr) return FALSE;
  if (m_pTabWnd->GetTabFromHwnd(pNewBar->GetSafeHwnd()) >= 0) return FALSE;
  if (auto* donor = dynamic_cast<CDovoBaseTabbedBar*>(pNewBar)) return MergeTabbedBar(*donor);

  if (auto* bar = dynamic_cast<CDovoControlBar*>(pNewBar)) {
    CWnd* oldParent = bar->GetParent();
    // A docked pane leaves its place, laying out later, before the tab
    // window takes it.
    bar->OnBeforeChangeParent(m_pTabWnd, TRUE);
    bar->SetParent(m_pTabWnd);
    bar->OnAfterChangeParent(oldParent);
    if (auto* pane = dynamic_cast<CDovoDockingControlBar*>(bar)) pane->SetCaptionStyle(FALSE);
  }
  CString label;
  pNewBar->GetWindowText(label);
  m_pTabWnd->AddTab(pNewBar, label, kNoImage, bDetachable);
  // The new tab is taken to be the last one, so its number is the count less one.
  const int tab = m_pTabWnd->GetTabsNum() - 1;
  m_pTabWnd->SetTabHicon(tab, reinterpret_cast<HICON>(pNewBar->SendMessage(WM_GETICON, ICON_SMALL)));
  m_pTabWnd->SetTabDetachable(tab, bDetachable);
  if (!bVisible) {
    m_pTabWnd->ShowTab(tab, FALSE, TRUE, FALSE);
  } else if (bSetActive) {
    m_pTabWnd->SetActiveTab(tab);
  }
  return TRUE;
}

BOOL CDovoBaseTabbedBar::MergeTabbedBar(CDovoBaseTabbedBar& donor) {
  CDovoBaseTabWnd* from = donor.GetUnderlyingTabWnd();
  if (from == nullptr) return FALSE;
  // Gathered first: each tab added here leaves the donor's tab window.
  struct Tab {
    CWnd* window;
    BOOL visible;
    BOOL detachable;
  };
  CArray<Tab, const Tab&> tabs;
  for (int tab = 0; tab < from->GetTabsNum(); tab++) {
    tabs.Add(Tab{from->GetTabWnd(tab), from->IsTabVisible(tab), from->IsTabDetachable(tab)});
  }
  from->RemoveAllTabs();
  for (INT_PTR i = 0; i < tabs.GetSize(); i++) {
    const Tab& tab = tabs[i];
    if (tab.window == nullptr) continue;
    auto* pane = dynamic_cast<CDovoDockingControlBar*>(tab.window);
    if (pane != nullptr) pane->SetCaptionStyle(FALSE);
    // Visibility doubles as the request to activate: with A visible, B hidden and C visible, C is
    // the last one activated.
    AddTab(tab.window, tab.visible, tab.visible, tab.detachable);
    if (pane != nullptr) TakeOverRecentPlace(*pane, donor);
  }
  donor.DestroyWindow();
  return FALSE;
}

void CDovoBaseTabbedBar::TakeOverRecentPlace(CDovoDockingControlBar& pane, const CDovoBaseTabbedBar& donor) const {
  // The place this pane has, the tab finds through this pane; the other it
  // takes from the pane it came with.
  const BOOL floats = GetParentMiniFrame() != nullptr;
  pane.m_recentDockInfo.SetInfo(floats, donor.m_recentDockInfo);
}

// FALSE means either that the window is no tab here or that the pane was destroyed with its last
// tab, so callers must not read it as nothing done.
BOOL CDovoBaseTabbedBar::RemoveControlBar(CWnd* pBar) {
  const int tab = m_pTabWnd != nullptr && pBar != nullptr ? m_pTabWnd->GetTabFromHwnd(pBar->GetSafeHwnd()) : -1;
  if (tab < 0) return FALSE;
  m_pTabWnd->RemoveTab(tab, TRUE);
  if (GetTabsNum() > 0) return TRUE;
  if (!DestroyWhenEmpty()) {
    m_pTabWnd->ShowWindow(SW_HIDE);
    return TRUE;
  }
  CDovoMiniFrameWnd* frame = GetParentMiniFrame();
  // As the frame's only pane it leaves through the frame; beside others, or docked, it undocks
  // itself.
  if (frame != nullptr && frame->GetBarCount() == 1) {
    frame->RemoveControlBar(this);
  } else {
    UnDockControlBar();
  }
  DestroyWindow();
  return FALSE;
}

BOOL CDovoBaseTabbedBar::ShowTab(CWnd* pBar, BOOL bShow, BOOL bDelay, BOOL bActivate) {
  const int tab = m_pTabWnd != nullptr && pBar != nullptr ? m_pTabWnd->GetTabFromHwnd(pBar->GetSafeHwnd()) : -1;
  if (tab < 0) return FALSE;
  const BOOL result = m_pTabWnd->ShowTab(tab, bShow, !bDelay, bActivate);
  const BOOL anyVisible = GetVisibleTabsNum() > 0;
  if (anyVisible && !m_pTabWnd->IsWindowVisible()) m_pTabWnd->ShowWindow(SW_SHOWNOACTIVATE);
  // With two visible tabs, hiding one leaves the pane shown and hiding the second hides it too.
  // The result stays the tab window's answer.
  CDovoDockingControlBar::ShowControlBar(anyVisible, bDelay, bActivate);
  return result;
}

BOOL CDovoBaseTabbedBar::DetachControlBar(CWnd* pBar, BOOL bHide) {
  const int tab = m_pTabWnd != nullptr && pBar != nullptr ? m_pTabWnd->GetTabFromHwnd(pBar->GetSafeHwnd()) : -1;
  if (tab < 0) return FALSE;
  m_pTabWnd->DetachTab(DM_UNKNOWN, tab, bHide);
  return TRUE;
}
