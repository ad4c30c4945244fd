/*
 * Puts a pane back where it was, from two things it remembers: the node that held it and the order
 * of the panes around it. The node gives the place in the tree, the saved order the place in the
 * list. Docked and floating places are kept apart, and the kind of dock site decides which one is
 * used.
 */
#include "ui/docking/CDovoBarContainerManager.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoSlider.h"

BOOL CDovoBarContainerManager::IsDockedCase() const { return dynamic_cast<CDovoMiniFrameWnd*>(m_pDockSite) == nullptr; }

void CDovoBarContainerManager::StoreRecentDockInfo(CDovoDockingControlBar* pBar) {
  BOOL left = FALSE;
  if (CDovoBarContainer* node = FindContainer(pBar, left)) node->StoreRecentDockInfo(pBar);
}

void CDovoBarContainerManager::SaveListOfBars(CDovoDockingControlBar* pBar) const {
  CList<HWND, HWND> windows;
  // Keeps window handles rather than pointers, so a pane that has gone since is merely not found
  // when the order is looked up.
  for (POSITION position = m_lstBars.GetHeadPosition(); position != nullptr;) {
    auto* window = dynamic_cast<CWnd*>(m_lstBars.GetNext(position));
    windows.AddTail(window != nullptr ? window->GetSafeHwnd() : nullptr);
  }
  pBar->m_recentDockInfo.SaveListOfRecentBars(windows, IsDockedCase());
}

CDovoDockingControlBar* CDovoBarContainerManager::AddRecentControlBar(CDovoDockingControlBar* pBar,
                                                                      CDovoBarContainer* pRecentContainer) {
  if (m_pRootContainer == nullptr || pBar == nullptr || pRecentContainer == nullptr ||
      m_pRootContainer->FindNode(pRecentContainer, CDovoBarContainer::kByNode) == nullptr) {
    return nullptr;
  }
  // A node that still holds something needs its slider again to part the two sides. An empty one
  // needs none itself, but nodes between it and the root may have given theirs away.
  if (!pRecentContainer->IsEmpty()) {
    RestoreSavedSlider(*pRecentContainer);
  } else {
    for (CDovoBarContainer* node = pRecentContainer->m_pParentContainer; node != nullptr && node != m_pRootContainer;
         node = node->m_pParentContainer) {
      if (node->m_dwSavedSliderStyle != 0) RestoreSavedSlider(*node);
    }
  }
  CDovoDockingControlBar* placed = pRecentContainer->InsertBarByRecentInfo(pBar);
  if (placed != pBar) return placed;
  m_pRootContainer->UpdateSliderVisibility();
  InsertAfterFormerPredecessor(pBar);
  return pBar;
}

void CDovoBarContainerManager::RestoreSavedSlider(CDovoBarContainer& node) {
  if (node.m_pSlider != nullptr) return;
  node.m_pSlider = CreateSlider(node.m_rectSavedSlider, node.m_dwSavedSliderStyle, -1);
}

void CDovoBarContainerManager::InsertAfterFormerPredecessor(CDovoDockingControlBar* pBar) {
  if (m_lstBars.Find(pBar) != nullptr) return;
  const CList<HWND, HWND>& former = pBar->m_recentDockInfo.GetRecentListOfBars(IsDockedCase());
  POSITION own = former.Find(pBar->GetSafeHwnd());
  POSITION earlier = own;
  if (earlier != nullptr) former.GetPrev(earlier);
  // Walks back from the pane's own old place to the nearest one still listed. With A, B, C, D
  // saved and A, B left, D goes after B. The pane goes to the head when none is left or when it is
  // not in the saved order itself.
  while (earlier != nullptr) {
    const HWND predecessor = former.GetPrev(earlier);
    for (POSITION position = m_lstBars.GetHeadPosition(); position != nullptr;) {
      const POSITION current = position;
      auto* window = dynamic_cast<CWnd*>(m_lstBars.GetNext(position));
      if (window != nullptr && window->GetSafeHwnd() == predecessor) {
        m_lstBars.InsertAfter(current, pBar);
        return;
      }
    }
  }
  m_lstBars.AddHead(pBar);
}
