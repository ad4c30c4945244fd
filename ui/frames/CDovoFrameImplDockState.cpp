/*
 * Forwards saving, loading and applying the docking layout to the dock manager and does nothing
 * without one; loading also needs m_bLoadDockState, which saving does not ask for.
 */
#include "ui/docking/CDovoDockManager.h"
#include "ui/frames/CDovoFrameImpl.h"

void CDovoFrameImpl::StoreDockingLayout(LPCTSTR section) {
  if (m_pDockManager != nullptr) m_pDockManager->SaveState(section, m_nIDDefaultResource);
}

void CDovoFrameImpl::RestoreDockingLayout(LPCTSTR section) {
  if (m_pDockManager != nullptr && m_bLoadDockState) m_pDockManager->LoadState(section, m_nIDDefaultResource);
}

void CDovoFrameImpl::ApplyDockingLayout(const CDockState& /*dockState*/) {
  if (m_pDockManager != nullptr) m_pDockManager->SetDockState();
}
