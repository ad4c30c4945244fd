/*
 * Puts a bar back where a loaded layout had it: one that last floated is only shown or hidden, any
 * other is docked at its saved rectangle first.
 */
#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoDockBarRow.h"
#include "ui/docking/CDovoDockManager.h"

void CDovoControlBar::RestoreLoadedDockState(CDovoDockManager* dockManager) {
  if (m_bRecentFloatingState) {
    ShowControlBar(GetRestoredVisible(), TRUE, FALSE);
    return;
  }
  CDovoDockBar* recentDockBar =
      dockManager != nullptr ? dockManager->FindDockBar(m_recentDockInfo.m_dwRecentAlignmentToFrame, TRUE) : nullptr;
  if (recentDockBar != nullptr) {
    // The docked rectangle was saved in the dock bar's client coordinates.
    CRect place = m_recentDockInfo.m_recentSliderInfo.m_rectDockedRect;
    recentDockBar->ClientToScreen(place);
    dockManager->DockControlBar(this, static_cast<UINT>(recentDockBar->GetDlgCtrlID()), place);
  }
  // Asked afresh, since docking may just have given the bar its parent. Without one, visibility is
  // left as it is.
  if (CDovoDockBar* dockBar = GetParentDockBar()) dockBar->ShowControlBar(this, GetRestoredVisible(), TRUE, FALSE);
  if (m_dockRow != nullptr) m_dockRow->AdjustBarsToRow(this);
}
