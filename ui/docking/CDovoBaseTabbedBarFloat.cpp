#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoMultiMiniFrameWnd.h"

BOOL CDovoBaseTabbedBar::FloatTab(CWnd* pBar, int nTabID, int dockMethod, BOOL bHide) {
  CDovoBaseTabWnd* tabs = GetUnderlyingWindow();
  if (tabs == nullptr || pBar == nullptr) return FALSE;
  CString text;
  pBar->GetWindowText(text);
  if (text.IsEmpty()) {
    CString label;
    if (tabs->GetTabLabel(nTabID, label)) pBar->SetWindowText(label);
  }
  tabs->RemoveTab(nTabID, TRUE);
  // The tab window's own drag ends here.
  if (dockMethod == DM_MOUSE) tabs->SendMessage(WM_LBUTTONUP);

  auto* pane = dynamic_cast<CDovoDockingControlBar*>(pBar);
  if (pane != nullptr) pane->StoreRecentTabInfo();
  if (pane != nullptr && dockMethod == DM_DBL_CLICK) {
    if (auto* frame = dynamic_cast<CDovoMultiMiniFrameWnd*>(GetParentMiniFrame())) {
      frame->DockToRecentPos(pane);
      return TRUE;
    }
  }
  auto* bar = dynamic_cast<CDovoControlBar*>(pBar);
  if (bar == nullptr) return FALSE;
  bar->FloatControlBar(bar->m_recentDockInfo.m_rectRecentFloatingRect, dockMethod, !bHide);
  return TRUE;
}
