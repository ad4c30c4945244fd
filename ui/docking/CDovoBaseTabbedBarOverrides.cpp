/*
 * Passes a tabbed pane's requests on to the tabs it holds. The base class does the pane's own
 * part, while m_pTabWnd supplies the active window for the icon and the minimum size and receives
 * activation and layout changes. Storing the dock place and loading or saving state also walk the
 * tabs, hidden ones included, because each tab's window keeps a record of its own.
 */
#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

HICON WindowIcon(CWnd* window, BOOL large) {
  if (window == nullptr || window->GetSafeHwnd() == nullptr) return nullptr;
  return reinterpret_cast<HICON>(window->SendMessage(WM_GETICON, large ? ICON_BIG : ICON_SMALL));
}

}  // namespace

HICON CDovoBaseTabbedBar::GetBarIcon(BOOL large) {
  if (HICON own = CDovoDockingControlBar::GetBarIcon(large)) return own;
  return WindowIcon(m_pTabWnd != nullptr ? m_pTabWnd->GetActiveWnd() : nullptr, large);
}

BOOL CDovoBaseTabbedBar::FloatControlBar(CRect rect, int dockMethod, bool show) {
  if (!CDovoDockingControlBar::FloatControlBar(rect, dockMethod, show)) return FALSE;
  // Looked up after the base call, because floating can change the frame the pane sits in.
  CDovoMiniFrameWnd* frame = GetParentMiniFrame();
  if (frame != nullptr && m_pTabWnd != nullptr) {
    frame->SetIcon(WindowIcon(m_pTabWnd->GetActiveWnd(), FALSE), FALSE);
  }
  return TRUE;
}

void CDovoBaseTabbedBar::OnActivated(BOOL bActive) {
  CDovoDockingControlBar::OnActivated(bActive);
  if (m_pTabWnd == nullptr) return;
  m_pTabWnd->SetActivePane(bActive);
  if (CDovoVisualManager::GetInstance()->RedrawTabsOnActivation() && m_pTabWnd->GetSafeHwnd() != nullptr) {
    m_pTabWnd->RedrawWindow();
  }
}

void CDovoBaseTabbedBar::RecalcLayout() {
  CDovoDockingControlBar::RecalcLayout();
  if (m_pTabWnd != nullptr && m_pTabWnd->GetSafeHwnd() != nullptr) m_pTabWnd->RecalcLayout();
}

// While m_handleMinSize is off, or the active tab is no docking pane, the base minimum applies.
void CDovoBaseTabbedBar::GetMinSize(CSize& size) const {
  auto* active = m_pTabWnd != nullptr ? dynamic_cast<CDovoDockingControlBar*>(m_pTabWnd->GetActiveWnd()) : nullptr;
  if (m_handleMinSize && active != nullptr) {
    active->GetMinSize(size);
    return;
  }
  CDovoDockingControlBar::GetMinSize(size);
}

void CDovoBaseTabbedBar::StoreRecentDockInfo() {
  for (int tab = 0; tab < GetTabsNum(); tab++) {
    if (auto* pane = dynamic_cast<CDovoDockingControlBar*>(m_pTabWnd->GetTabWnd(tab))) pane->StoreRecentTabInfo();
  }
  CDovoDockingControlBar::StoreRecentDockInfo();
}

BOOL CDovoBaseTabbedBar::LoadState(LPCTSTR profileName, int id, UINT subId) {
  // Recorded before anything is loaded, so that it holds the order the tabs had until now.
  RecordDefaultTabOrder();
  CDovoDockingControlBar::LoadState(profileName, id, subId);
  for (int tab = 0; LoadsTabStates() && tab < GetTabsNum(); tab++) {
    if (auto* bar = dynamic_cast<CDovoControlBar*>(m_pTabWnd->GetTabWnd(tab))) bar->LoadState(profileName, id);
  }
  return TRUE;
}

// Stops at the first failure: if the second of three tabs fails, the pane and the first tab are
// already written and the third is not.
BOOL CDovoBaseTabbedBar::SaveState(LPCTSTR profileName, int id, UINT subId) {
  if (!CDovoDockingControlBar::SaveState(profileName, id, subId)) return FALSE;
  for (int tab = 0; tab < GetTabsNum(); tab++) {
    auto* bar = dynamic_cast<CDovoControlBar*>(m_pTabWnd->GetTabWnd(tab));
    if (bar != nullptr && !bar->SaveState(profileName, id)) return FALSE;
  }
  return TRUE;
}
