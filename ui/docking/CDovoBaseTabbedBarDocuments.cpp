#include <vector>

#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/frames/CDovoMDIFrameWnd.h"

void CDovoBaseTabbedBar::OnShowInMDITabs(BOOL activeOnly) {
  auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(GetDockSite());
  if (frame == nullptr || m_pTabWnd == nullptr) return;
  std::vector<CDovoDockingControlBar*> panes;
  if (activeOnly) {
    if (auto* active = dynamic_cast<CDovoDockingControlBar*>(m_pTabWnd->GetActiveWnd())) panes.push_back(active);
  } else {
    for (int tab = 0; tab < m_pTabWnd->GetTabsNum(); tab++) {
      auto* pane = dynamic_cast<CDovoDockingControlBar*>(m_pTabWnd->GetTabWnd(tab));
      if (pane != nullptr && m_pTabWnd->IsTabVisible(tab)) panes.push_back(pane);
    }
  }
  for (CDovoDockingControlBar* pane : panes) {
    // The pane remembers this pane's place, to come back as a tab, and
    // leaves the tabs before it moves: out of the tab window it no longer
    // belongs to this pane's floating frame or slider tree.
    pane->StoreRecentTabInfo();
    pane->StoreRecentDockInfo();
    const int tab = m_pTabWnd->GetTabFromHwnd(pane->GetSafeHwnd());
    if (tab >= 0) m_pTabWnd->RemoveTab(tab, TRUE);
    pane->SetParent(frame);
    frame->ConvertBarToTabbedDocument(pane);
  }
  if (GetTabsNum() > 0 && m_pTabWnd->GetVisibleTabsNum() == 0) ShowControlBar(FALSE, FALSE, FALSE);
}
