/*
 * Moves panes and sliders from one manager's tree into another, either beside a pane already there
 * or into an empty group. Both routes keep three things in step: the parent of the windows, the
 * lists of panes and sliders, and the nodes with their manager. Shown members are gathered before
 * the source drops them from its lists, since that drop goes by visibility too and would leave
 * nothing to gather. Slider visibility and percentages are refreshed last, once the new part hangs
 * in the tree.
 */
#include "ui/docking/CDovoBarContainerManager.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/foundation/CDovoGlobalUtils.h"

namespace {

// Goes by the window's own WS_VISIBLE bit, so a pane counts as shown even while the frame around
// it is hidden; IsWindowVisible would ask the parents too. Null and windowless members count as
// hidden.
BOOL Shows(CObject* object) {
  auto* window = dynamic_cast<CWnd*>(object);
  return window != nullptr && window->GetSafeHwnd() != nullptr && (window->GetStyle() & WS_VISIBLE) != 0;
}

// The members of `list` whose windows show.
void CollectShown(const CObList& list, CObList& shown) {
  for (POSITION position = list.GetHeadPosition(); position != nullptr;) {
    CObject* member = list.GetNext(position);
    if (Shows(member)) shown.AddTail(member);
  }
}

}  // namespace

void CDovoBarContainerManager::AdoptSliders(const CObList& sliders) {
  for (POSITION position = sliders.GetHeadPosition(); position != nullptr;) {
    CObject* member = sliders.GetNext(position);
    // A slider may be listed already, hence the search. The back pointer below is set either way,
    // so that a slider taken over stops naming its former manager.
    if (m_lstSliders.Find(member) == nullptr) m_lstSliders.AddTail(member);
    if (auto* slider = dynamic_cast<CDovoSlider*>(member)) slider->m_pContainerManager = this;
  }
}

BOOL CDovoBarContainerManager::AddManagerAtBar(CDovoDockingControlBar* pTargetBar, DWORD alignment,
                                               CDovoBarContainerManager* pOther, BOOL bCopy) {
  if (m_pRootContainer == nullptr || pOther == nullptr || pOther->m_pRootContainer == nullptr) return FALSE;
  // A copy takes the shown panes and sliders alone; the rest stay where they are.
  CObList bars;
  CObList sliders;
  if (bCopy) {
    CollectShown(pOther->m_lstBars, bars);
    CollectShown(pOther->m_lstSliders, sliders);
  } else {
    pOther->CollectLists(bars, sliders);
  }
  BOOL left = FALSE;
  POSITION targetPosition = m_lstBars.Find(pTargetBar);
  // Checked before any window changes its parent, so an unknown target leaves both trees as they
  // were. The node is what gets split; the list position anchors the new panes further down.
  if (FindContainer(pTargetBar, left) == nullptr || targetPosition == nullptr) return FALSE;

  dovoGlobalUtils.SetNewParent(bars, m_pDockSite);
  dovoGlobalUtils.SetNewParent(sliders, m_pDockSite);
  // The slider first: a tree measures as its shown part, so the copy is only
  // made, and the other tree only split, once the place is sure.
  PlaceAtBar place;
  CDovoBarContainer* node = nullptr;
  if (MakePlaceAtBar(pTargetBar, pOther->m_pRootContainer, alignment, place)) {
    node = pOther->m_pRootContainer;
    if (bCopy) {
      node = pOther->m_pRootContainer->CopyVisiblePart(m_pRootContainer);
      node->SetContainerManager(this, TRUE);
      pOther->RemoveVisibleFromLists();
    }
  }
  if (node == nullptr || !HangNodeAtBar(pTargetBar, node, alignment, place)) {
    dovoGlobalUtils.SetNewParent(bars, pOther->m_pDockSite);
    dovoGlobalUtils.SetNewParent(sliders, pOther->m_pDockSite);
    return FALSE;
  }

  const DWORD side = alignment & CBRS_ALIGN_ANY;
  if (side == CBRS_ALIGN_LEFT || side == CBRS_ALIGN_TOP) {
    // Both loops keep the order of the new panes around a fixed target T. For A, B, inserting
    // before T from the head gives A, B, T; inserting after T from the tail gives T, B and then T,
    // A, B.
    for (POSITION position = bars.GetHeadPosition(); position != nullptr;) {
      m_lstBars.InsertBefore(targetPosition, bars.GetNext(position));
    }
  } else {
    for (POSITION position = bars.GetTailPosition(); position != nullptr;) {
      m_lstBars.InsertAfter(targetPosition, bars.GetPrev(position));
    }
  }
  AdoptSliders(sliders);
  if (!bCopy) {
    // The whole tree now hangs here, so the other manager must not take the nodes with it when it
    // is destroyed. The nodes change manager only after the hanging succeeded.
    pOther->m_bOwnsTree = FALSE;
    node->SetContainerManager(this, TRUE);
  }
  RefreshPaneCaptions();
  m_pRootContainer->UpdateSliderVisibility();
  m_pRootContainer->UpdatePercentages();
  return TRUE;
}

BOOL CDovoBarContainerManager::AddManager(CDovoBarContainerManager* pOther, BOOL bOuterEdge) {
  if (m_pRootContainer == nullptr || pOther == nullptr || pOther->m_pRootContainer == nullptr || !IsEmpty()) {
    return FALSE;
  }
  CDovoDockManager* dockManager = dovoGlobalUtils.GetDockManager(m_pDockSite);
  if (dockManager == nullptr) return FALSE;

  // The shown panes and sliders move; the other tree keeps the hidden ones.
  m_lstBars.RemoveAll();
  m_lstSliders.RemoveAll();
  CollectShown(pOther->m_lstBars, m_lstBars);
  // The panes go straight into the member list, the sliders through a local one: AdoptSliders
  // lists them and also points them at this manager.
  CObList sliders;
  CollectShown(pOther->m_lstSliders, sliders);
  pOther->RemoveVisibleFromLists();
  CDovoBarContainer* copy = pOther->m_pRootContainer->CopyVisiblePart(m_pRootContainer);
  m_pRootContainer->SetChild(copy, TRUE);
  copy->SetContainerManager(this, TRUE);
  dovoGlobalUtils.SetNewParent(m_lstBars, m_pDockSite);
  dovoGlobalUtils.SetNewParent(sliders, m_pDockSite);
  AdoptSliders(sliders);

  const DWORD alignment = m_pDefaultSlider != nullptr ? m_pDefaultSlider->GetCurrentAlignment() : 0;
  for (POSITION position = m_lstBars.GetHeadPosition(); position != nullptr;) {
    auto* pane = dynamic_cast<CDovoDockingControlBar*>(m_lstBars.GetNext(position));
    if (pane == nullptr) continue;
    pane->SetDefaultSlider(m_pDefaultSlider != nullptr ? m_pDefaultSlider->GetSafeHwnd() : nullptr);
    pane->SetBarAlignment(alignment);
    dockManager->AddControlBar(pane, !bOuterEdge, FALSE, bOuterEdge);
    pane->SetCaptionStyle(TRUE);
  }
  m_pRootContainer->UpdateSliderVisibility();
  m_pRootContainer->UpdatePercentages();
  return TRUE;
}

void CDovoBarContainerManager::RefreshPaneCaptions() {
  for (POSITION position = m_lstBars.GetHeadPosition(); position != nullptr;) {
    auto* pane = dynamic_cast<CDovoDockingControlBar*>(m_lstBars.GetNext(position));
    if (pane == nullptr || pane->GetSafeHwnd() == nullptr) continue;
    pane->SetCaptionStyle(TRUE);
    pane->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
  }
}
