#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoMultiMiniFrameWnd.h"

BOOL CDovoBaseTabbedBar::FloatTab(CWnd* pBar, int nTabID, int dockMethod, BOOL bHide) {
  if (m_pTabWnd == nullptr || pBar == nullptr) return FALSE;
  CString text;
  pBar->GetWindowText(text);
  // A floating pane shows its text in the frame's caption.
  if (text.IsEmpty() && m_pTabWnd->GetTabLabel(nTabID, text)) pBar->SetWindowText(text);
  m_pTabWnd->RemoveTab(nTabID, TRUE);
  // The tab window's own tracking of the tab drag ends here.
  if (dockMethod == DM_MOUSE) m_pTabWnd->SendMessage(WM_LBUTTONUP);

  auto* pane = dynamic_cast<CDovoDockingControlBar*>(pBar);
  if (pane != nullptr) pane->StoreRecentTabInfo();
  if (pane != nullptr && dockMethod == DM_DBL_CLICK) {
    if (auto* frame = dynamic_cast<CDovoMultiMiniFrameWnd*>(GetParentMiniFrame())) {
      frame->DockToRecentPos(pane);
      return TRUE;
    }
    // Back into the frame of several panes it floated in before it joined
    // this pane, while the frame this pane floated in is still there.
    auto* recentFrame =
        dynamic_cast<CDovoMultiMiniFrameWnd*>(CWnd::FromHandlePermanent(pane->m_recentDockInfo.m_hRecentMiniFrame));
    if (::IsWindow(m_recentDockInfo.m_hRecentMiniFrame) && recentFrame != nullptr &&
        recentFrame->AddRecentControlBar(pane)) {
      return TRUE;
    }
  }
  auto* bar = dynamic_cast<CDovoControlBar*>(pBar);
  if (bar == nullptr) return FALSE;
  bar->FloatControlBar(bar->m_recentDockInfo.m_rectRecentFloatingRect, dockMethod, !bHide);
  return TRUE;
}
