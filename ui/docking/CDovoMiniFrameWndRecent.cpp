#include "ui/docking/CDovoMiniFrameWnd.h"

#include "ui/foundation/CDovoGlobalUtils.h"

BOOL CDovoMiniFrameWnd::OnDockToRecentPos() {
  Restore();
  auto* bar = dynamic_cast<CDovoControlBar*>(GetFirstControlBar());
  if (bar == nullptr || (bar->GetEnabledAlignment() & CBRS_ALIGN_ANY) == 0) return FALSE;
  // Floating again later takes the bar back to where it floats now.
  SaveRecentFloatingState();
  CDovoRecentDockInfo& recent = bar->m_recentDockInfo;
  CRect place = recent.m_recentSliderInfo.m_rectDockedRect;
  if (recent.m_pRecentDockBar != nullptr) recent.m_pRecentDockBar->ClientToScreen(place);
  // Read first: docking may take the frame away.
  CDovoDockManager* dockManager = GetDockManager();
  if (!bar->DockToBar(nullptr, place, DM_DBL_CLICK)) return FALSE;
  dovoGlobalUtils.ForceAdjustLayout(dockManager);
  return TRUE;
}
