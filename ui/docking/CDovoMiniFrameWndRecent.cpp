#include "ui/docking/CDovoMiniFrameWnd.h"

#include "ui/foundation/CDovoGlobalUtils.h"

BOOL CDovoMiniFrameWnd::OnDockToRecentPos() {
  auto* bar = dynamic_cast<CDovoControlBar*>(GetFirstControlBar());
  if (bar == nullptr || (bar->GetEnabledAlignment() & CBRS_ALIGN_ANY) == 0) return FALSE;
  CDovoRecentDockInfo& recent = bar->m_recentDockInfo;
  // Floating again later takes the bar back to where it floats now.
  GetWindowRect(recent.m_rectRecentFloatingRect);
  CRect place = recent.m_recentSliderInfo.m_rectDockedRect;
  if (recent.m_pRecentDockBar != nullptr) recent.m_pRecentDockBar->ClientToScreen(place);
  CDovoDockManager* dockManager = m_pDockManager;
  if (!bar->DockToBar(nullptr, place, DM_DBL_CLICK)) return FALSE;
  dovoGlobalUtils.ForceAdjustLayout(dockManager);
  return TRUE;
}
