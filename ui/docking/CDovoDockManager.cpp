#include "ui/docking/CDovoDockManager.h"

#include "ui/docking/CDovoDockBar.h"

BOOL CDovoDockManager::DockControlBar(CDovoBaseControlBar* bar, UINT dockBarId, LPCRECT rect) {
  if (dockBarId != 0) {
    CDovoDockBar* dockBar = nullptr;
    for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr && dockBar == nullptr;) {
      auto* candidate = dynamic_cast<CDovoDockBar*>(m_lstControlBars.GetNext(position));
      const BOOL hasId = candidate != nullptr && candidate->GetSafeHwnd() != nullptr &&
                         static_cast<UINT>(candidate->GetDlgCtrlID()) == dockBarId;
      if (hasId) dockBar = candidate;
    }
    auto* controlBar = dynamic_cast<CDovoControlBar*>(bar);
    return dockBar != nullptr && controlBar != nullptr && controlBar->DockToBar(dockBar, rect, DM_RECT);
  }
  for (DWORD side : {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT}) {
    if ((bar->GetEnabledAlignment() & side) == 0) continue;
    bar->SetBarAlignment(side);
    AddControlBar(bar);
    AdjustDockingLayout();
    return TRUE;
  }
  return FALSE;
}

BOOL CDovoDockManager::IsPointNearDockSite(CPoint point, DWORD& alignment, BOOL& outerEdge) const {
  alignment = 0;
  outerEdge = FALSE;
  if (m_pParentWnd == nullptr || m_pParentWnd->GetSafeHwnd() == nullptr) return FALSE;
  CRect client;
  m_pParentWnd->GetClientRect(client);
  m_pParentWnd->ClientToScreen(client);
  if (!client.PtInRect(point)) return FALSE;
  if (point.y < client.top + m_dockSensitivity) {
    alignment = CBRS_ALIGN_TOP;
  } else if (point.y >= client.bottom - m_dockSensitivity) {
    alignment = CBRS_ALIGN_BOTTOM;
  } else if (point.x < client.left + m_dockSensitivity) {
    alignment = CBRS_ALIGN_LEFT;
  } else if (point.x >= client.right - m_dockSensitivity) {
    alignment = CBRS_ALIGN_RIGHT;
  }
  outerEdge = alignment != 0;
  return outerEdge;
}

void CDovoDockManager::SetDockMode(int mode, int theme) {
  // Smart docking always keeps the immediate mode beside it.
  m_dockMode = mode == kSmartDocking ? kSmartDocking | kImmediate : mode;
  m_smartDockingTheme = mode == kSmartDocking ? theme : 0;
}
