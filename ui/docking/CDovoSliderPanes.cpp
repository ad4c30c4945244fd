/*
 * Takes panes out of a slider's tree, puts them back and merges whole trees into it, then settles
 * whether the slider itself shows, hides or goes. Removal depends on its order: the tree first,
 * then the dock manager, and only then the test for emptiness.
 */
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/foundation/CDovoGlobalUtils.h"

void CDovoSlider::RemoveControlBar(CDovoDockingControlBar* pBar) {
  if (m_pContainerManager == nullptr || pBar == nullptr) return;
  m_pContainerManager->RemoveControlBar(pBar);
  CDovoDockManager* dockManager = dovoGlobalUtils.GetDockManager(GetDockSite());
  if (dockManager != nullptr)
    dockManager->RemoveControlBarFromDockManager(pBar, FALSE, FALSE, m_bAutoHideMode, nullptr);

  // The pane knows its slider by window handle, so destroying the window would leave it no place
  // to return to.
  const BOOL remembered = pBar->m_recentDockInfo.m_hRecentDefaultSlider == GetSafeHwnd();
  if (m_pContainerManager->IsEmpty() && m_pContainerManager->GetTotalUseCount() == 0 && !remembered) {
    if (dockManager != nullptr) {
      dockManager->RemoveControlBarFromDockManager(this, TRUE, FALSE, m_bAutoHideMode, nullptr);
    } else {
      DestroyWindow();
    }
    // The slider may already be deleted here, so no member can be used any more.
    return;
  }
  // UpdateVisibility also answers FALSE for sliders it does not handle, such as auto-hide ones,
  // without touching their window; this call hides those as well.
  if (!UpdateVisibility()) ShowWindow(SW_HIDE);
}

CDovoDockingControlBar* CDovoSlider::AddRecentControlBar(CDovoDockingControlBar* pBar) {
  if (m_pContainerManager == nullptr || pBar == nullptr) return nullptr;
  const CDovoRecentDockInfo& recent = pBar->m_recentDockInfo;
  CDovoBarContainer* node = recent.GetRecentContainer(TRUE);
  if (node == nullptr) node = recent.GetRecentTabContainer(TRUE);
  if (node == nullptr) return nullptr;
  // The remembered node tells the tree where to put the pane, so without one the method has
  // already returned null.
  CDovoDockingControlBar* placed = m_pContainerManager->AddRecentControlBar(pBar, node);
  UpdateVisibility();
  return placed;
}

BOOL CDovoSlider::AddManagerAtBar(CDovoDockingControlBar* pTargetBar, CDovoBarContainerManager* pOther,
                                  DWORD alignment) {
  if (m_pContainerManager == nullptr) return FALSE;
  const BOOL added = m_pContainerManager->AddManagerAtBar(pTargetBar, alignment, pOther, TRUE);
  UpdateVisibility();
  return added;
}

BOOL CDovoSlider::AddManager(CDovoBarContainerManager* pOther, BOOL bOuterEdge) {
  if (m_pContainerManager == nullptr) return FALSE;
  const BOOL added = m_pContainerManager->AddManager(pOther, bOuterEdge);
  UpdateVisibility();
  return added;
}

void CDovoSlider::StoreRecentDockInfo(CDovoDockingControlBar* pBar) {
  if (m_pContainerManager != nullptr) m_pContainerManager->StoreRecentDockInfo(pBar);
}

void CDovoSlider::StoreTabRecentDockInfo(CDovoDockingControlBar* pBar, CDovoDockingControlBar* pTabbedBar) {
  if (m_pContainerManager == nullptr || pBar == nullptr) return;
  BOOL left = FALSE;
  // The search is for the tabbed pane, since that is what the node holds. If no node has it, the
  // tab keeps its earlier dock info.
  if (CDovoBarContainer* node = m_pContainerManager->FindContainer(pTabbedBar, left)) {
    pBar->m_recentDockInfo.StoreDockInfo(node, pTabbedBar);
  }
}
