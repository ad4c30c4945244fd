/*
 * Saves the bar rectangles of every listed dock bar before a docking layout can move the bars.
 */
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoDockManager.h"

void CDovoDockManager::StoreBarRects() {
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    if (auto* dockBar = dynamic_cast<CDovoDockBar*>(m_lstControlBars.GetNext(position))) dockBar->SaveBarRects();
  }
  AdjustDockingLayout();
}
