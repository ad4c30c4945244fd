#include "ui/docking/CDovoMultiMiniFrameWnd.h"

#include "ui/docking/CDovoDockingControlBar.h"

BOOL CDovoMultiMiniFrameWnd::DockToRecentPos(CDovoDockingControlBar* pane) {
  if (pane == nullptr) return FALSE;
  AddRemoveBarFromGlobalList(pane, FALSE);
  return pane->DockToBar(nullptr, nullptr, DM_DBL_CLICK);
}

BOOL CDovoMultiMiniFrameWnd::CanBeDockedToBar(const CDovoDockingControlBar* target) const {
  if (target == nullptr) return FALSE;
  for (POSITION position = m_bars.GetHeadPosition(); position != nullptr;) {
    const CDovoBaseControlBar* pane = m_bars.GetNext(position);
    if (target->CanAcceptBar(pane) && pane->CanAcceptBar(target)) return TRUE;
  }
  return FALSE;
}

void CDovoMultiMiniFrameWnd::AdjustBarFrames() {
  if (!IsWindowVisible()) return;
  CList<CDovoDockingControlBar*, CDovoDockingControlBar*> panes;
  int visible = 0;
  for (POSITION position = m_bars.GetHeadPosition(); position != nullptr;) {
    auto* pane = dynamic_cast<CDovoDockingControlBar*>(m_bars.GetNext(position));
    if (pane == nullptr || pane->GetSafeHwnd() == nullptr) continue;
    panes.AddTail(pane);
    if (pane->IsWindowVisible()) ++visible;
  }
  for (POSITION position = panes.GetHeadPosition(); position != nullptr;) {
    CDovoDockingControlBar* pane = panes.GetNext(position);
    if (visible == 1 && pane->IsWindowVisible()) {
      pane->SetCaptionStyle(FALSE);
    } else {
      pane->SetCaptionStyle(TRUE);
    }
  }
}
