/*
 * Edits a binary tree of dock nodes, where each node has room for a left and a right part, either
 * one a pane or a child node, with a slider between them. A new node goes in where a pane it
 * shares already sits, and removal hands the freed room to the neighbour or to an ancestor. Nodes
 * left with one part fold into their parent and wait on the global disposed list instead of being
 * deleted at once. Panes are held as plain pointers: clearing a slot does not delete the pane.
 */
#include "ui/docking/CDovoBarContainer.h"
#include "ui/docking/CDovoBarContainerManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoSlider.h"

void CDovoBarContainer::SetBar(CDovoDockingControlBar* bar, BOOL left) { (left ? m_pLeftBar : m_pRightBar) = bar; }

void CDovoBarContainer::SetChild(CDovoBarContainer* node, BOOL left) {
  (left ? m_pLeftContainer : m_pRightContainer) = node;
  if (node != nullptr) node->m_pParentContainer = this;
}

// The node must already carry the pane it displaces, so that the pane moves one level down and is
// not lost. If the left slot does not match, the right one is assumed. The null test keeps an
// empty left slot from matching an empty slot in the node.
void CDovoBarContainer::ReplaceBarWithNode(CDovoBarContainer* node) {
  const BOOL leftShared = m_pLeftBar != nullptr && (m_pLeftBar == node->m_pLeftBar || m_pLeftBar == node->m_pRightBar);
  if (leftShared) {
    m_pLeftBar = nullptr;
    m_pLeftContainer = node;
  } else {
    m_pRightBar = nullptr;
    m_pRightContainer = node;
  }
  node->m_pParentContainer = this;
}

// The flag tells which pane of the new node is already in the tree. On FALSE nothing was linked.
BOOL CDovoBarContainer::AddNode(CDovoBarContainer* node, BOOL left) {
  CDovoDockingControlBar* bar = left ? node->m_pLeftBar : node->m_pRightBar;
  if (bar == nullptr) return FALSE;
  CDovoBarContainer* holder = FindNode(bar, kByLeftBar);
  if (holder == nullptr) holder = FindNode(bar, kByRightBar);
  if (holder == nullptr) return FALSE;
  holder->ReplaceBarWithNode(node);
  return TRUE;
}

int CDovoBarContainer::Release() {
  // Collapse refuses while the count is above 0, so the count has to drop first.
  if (--m_nUseCount > 0) return m_nUseCount;
  Collapse();
  return 0;
}

void CDovoBarContainer::Collapse() {
  const int parts = (m_pLeftBar != nullptr) + (m_pRightBar != nullptr) + (m_pLeftContainer != nullptr) +
                    (m_pRightContainer != nullptr);
  if (parts > 1 || m_nUseCount > 0) return;

  CDovoBarContainerManager* manager = m_pContainerManager;
  const BOOL defaultSlider = m_pSlider != nullptr && m_pSlider->IsDefault();
  // The root, its direct children and a node with the default slider stay in the tree; for them
  // the default slider just gets its own check for emptiness.
  if (defaultSlider || m_pParentContainer == nullptr ||
      (manager != nullptr && m_pParentContainer == manager->m_pRootContainer)) {
    if (manager != nullptr) manager->CheckDefaultSlider();
    return;
  }

  CDovoBarContainer* parent = m_pParentContainer;
  const BOOL left = parent->m_pLeftContainer == this;
  (left ? parent->m_pLeftContainer : parent->m_pRightContainer) = nullptr;
  // The one remaining part moves up into the side this node held, which keeps the panes in order.
  // With no part left, the parent's slot stays null.
  if (m_pLeftBar != nullptr) {
    parent->SetBar(m_pLeftBar, left);
    m_pLeftBar = nullptr;
  } else if (m_pRightBar != nullptr) {
    parent->SetBar(m_pRightBar, left);
    m_pRightBar = nullptr;
  } else if (m_pLeftContainer != nullptr) {
    parent->SetChild(m_pLeftContainer, left);
    m_pLeftContainer = nullptr;
  } else if (m_pRightContainer != nullptr) {
    parent->SetChild(m_pRightContainer, left);
    m_pRightContainer = nullptr;
  }
  m_pParentContainer = nullptr;
  if (m_pSlider != nullptr) {
    CDovoSlider* slider = m_pSlider;
    // Cleared before the window goes, so that nothing run by DestroyWindow can reach the slider
    // through this node.
    m_pSlider = nullptr;
    if (slider->GetSafeHwnd() != nullptr) slider->DestroyWindow();
  }
  // Deletion is put off because Release and CollapseEmptyNodes call Collapse on their own object
  // and are still running on it.
  m_bDisposed = TRUE;
  g_lstDisposedContainers.AddTail(this);
}

void CDovoBarContainer::CollapseEmptyNodes() {
  // Children go first: a child that folds may hand its last pane up, and this node must be judged
  // by the parts it then has.
  if (m_pLeftContainer != nullptr) m_pLeftContainer->CollapseEmptyNodes();
  if (m_pRightContainer != nullptr) m_pRightContainer->CollapseEmptyNodes();
  const CDovoBarContainer* root = m_pContainerManager != nullptr ? m_pContainerManager->m_pRootContainer : nullptr;
  if (m_pParentContainer != root || m_pParentContainer == nullptr) Collapse();
}

// Splits this subtree into two of the same shape: shown panes move to the copy, hidden ones stay
// here. A child node is copied even when nothing in it is visible, so positions match in both
// trees.
CDovoBarContainer* CDovoBarContainer::CopyVisiblePart(CDovoBarContainer* newParent) {
  CDovoBarContainer* copy = m_pContainerManager != nullptr
                                ? m_pContainerManager->MakeNode(m_pLeftBar, m_pRightBar, m_pSlider)
                                : new CDovoBarContainer(nullptr, m_pLeftBar, m_pRightBar, m_pSlider);
  for (const BOOL left : {TRUE, FALSE}) {
    CDovoDockingControlBar*& bar = left ? m_pLeftBar : m_pRightBar;
    if (bar == nullptr) continue;
    if ((bar->GetStyle() & WS_VISIBLE) != 0) {
      bar = nullptr;
    } else {
      copy->SetBar(nullptr, left);
    }
  }
  copy->m_pParentContainer = newParent;
  if (m_pLeftContainer != nullptr) copy->SetChild(m_pLeftContainer->CopyVisiblePart(copy), TRUE);
  if (m_pRightContainer != nullptr) copy->SetChild(m_pRightContainer->CopyVisiblePart(copy), FALSE);

  if (m_pSlider != nullptr && (m_pSlider->GetStyle() & WS_VISIBLE) != 0) {
    // Remembered so that a pane put back here can have a slider again.
    m_dwSavedSliderStyle = m_pSlider->GetSliderStyle();
    m_pSlider->GetWindowRect(m_rectSavedSlider);
    if (CWnd* parent = m_pSlider->GetParent()) parent->ScreenToClient(m_rectSavedSlider);
    m_bSavedSliderHorz = m_pSlider->IsHorizontal();
    m_pSlider = nullptr;
  } else {
    // A hidden slider stays here, so the copy gives up the pointer it was made with.
    copy->m_pSlider = nullptr;
  }
  return copy;
}

CDovoBarContainer* CDovoBarContainer::RemoveControlBarFromTree(CDovoDockingControlBar* bar) {
  if (CDovoBarContainer* node = FindNode(bar, kByLeftBar)) {
    node->RemoveControlBar(bar, FALSE);
    return node;
  }
  if (CDovoBarContainer* node = FindNode(bar, kByRightBar)) {
    node->RemoveControlBar(bar, TRUE);
    return node;
  }
  return nullptr;
}

void CDovoBarContainer::RemoveControlBar(CDovoDockingControlBar* bar, BOOL rightSide) {
  CRect rect;
  // Measured while the pane is still in its slot, so that the neighbour can be given the room of
  // the whole node.
  GetContainerRect(rect, FALSE);
  CRect removed;
  if (bar != nullptr && bar->GetSafeHwnd() != nullptr) bar->GetWindowRect(removed);
  HDWP hdwp = ::BeginDeferWindowPos(10);

  CDovoDockingControlBar*& held = rightSide ? m_pRightBar : m_pLeftBar;
  if (bar != nullptr && held == bar) {
    held = nullptr;
    CDovoDockingControlBar* other = rightSide ? m_pLeftBar : m_pRightBar;
    CDovoBarContainer* otherChild = rightSide ? m_pLeftContainer : m_pRightContainer;
    if (other != nullptr) {
      other->MoveBarToRect(rect, FALSE);
    } else if (otherChild != nullptr && !otherChild->IsEmpty()) {
      ScreenToSite(rect);
      otherChild->ResizeToRect(rect, hdwp, FALSE);
    } else if (m_pParentContainer != nullptr) {
      HandRoomUpwards(removed, hdwp);
    }
  }

  if (hdwp != nullptr) ::EndDeferWindowPos(hdwp);
  if (m_pSlider == nullptr) {
    m_pLeftBar = nullptr;
    m_pRightBar = nullptr;
    m_pLeftContainer = nullptr;
    m_pRightContainer = nullptr;
  }
}

void CDovoBarContainer::HandRoomUpwards(const CRect& removed, HDWP& hdwp) {
  CDovoBarContainer* ancestor = m_pParentContainer;
  while (ancestor != nullptr && ancestor->IsEmpty()) ancestor = ancestor->m_pParentContainer;
  if (ancestor == nullptr || ancestor->m_pSlider == nullptr) return;
  const BOOL vertical = !ancestor->m_pSlider->IsHorizontal();
  const int extent = vertical ? removed.Width() : removed.Height();
  // A removed pane 100 wide beside a slider 4 thick asks for 2 * 100 + 2 + 4 = 206.
  const int room = 2 * extent + 2 + ancestor->m_pSlider->GetThickness();
  if (ancestor->IsLeftPartEmpty(FALSE)) {
    ancestor->StretchBy(-room, vertical, FALSE, TRUE, hdwp);
  } else if (ancestor->IsRightPartEmpty(FALSE)) {
    ancestor->StretchBy(room, vertical, TRUE, TRUE, hdwp);
  }
}

// Matches against the IDs saved in the nodes, this node before its children and left before right.
// The first match ends the search, so a repeated ID fills one slot.
BOOL CDovoBarContainer::SetBarByID(int id, CDovoDockingControlBar* bar) {
  if (id == m_nSavedLeftBarID) {
    m_pLeftBar = bar;
    return TRUE;
  }
  if (id == m_nSavedRightBarID) {
    m_pRightBar = bar;
    return TRUE;
  }
  if (m_pLeftContainer != nullptr && m_pLeftContainer->SetBarByID(id, bar)) return TRUE;
  return m_pRightContainer != nullptr && m_pRightContainer->SetBarByID(id, bar);
}

CDovoDockingControlBar* CDovoBarContainer::FindTabbedBarByTabID(int id) {
  // A match whose slot is still empty yields null, which a parent node treats as not found and
  // goes on to its right subtree.
  if (m_lstLeftTabIDs.Find(id) != nullptr) return m_pLeftBar;
  if (m_lstRightTabIDs.Find(id) != nullptr) return m_pRightBar;
  CDovoDockingControlBar* bar = m_pLeftContainer != nullptr ? m_pLeftContainer->FindTabbedBarByTabID(id) : nullptr;
  if (bar == nullptr && m_pRightContainer != nullptr) bar = m_pRightContainer->FindTabbedBarByTabID(id);
  return bar;
}

CList<int, int>* CDovoBarContainer::GetTabIDList(const CWnd* window) {
  if (window == nullptr) return nullptr;
  if (window == AsWnd(m_pLeftBar)) return &m_lstLeftTabIDs;
  if (window == AsWnd(m_pRightBar)) return &m_lstRightTabIDs;
  return nullptr;
}

void CDovoBarContainer::SetContainerManager(CDovoBarContainerManager* manager, BOOL recursive) {
  m_pContainerManager = manager;
  if (!recursive) return;
  if (m_pLeftContainer != nullptr) m_pLeftContainer->SetContainerManager(manager, TRUE);
  if (m_pRightContainer != nullptr) m_pRightContainer->SetContainerManager(manager, TRUE);
}

void CDovoBarContainer::RemoveInvalidBars() {
  if (m_pContainerManager == nullptr) return;
  // IsValidBar also drops a rejected pane from the manager's list, so slot and list are updated in
  // one pass.
  if (m_pLeftBar != nullptr && !m_pContainerManager->IsValidBar(m_pLeftBar)) m_pLeftBar = nullptr;
  if (m_pLeftContainer != nullptr) m_pLeftContainer->RemoveInvalidBars();
  if (m_pRightBar != nullptr && !m_pContainerManager->IsValidBar(m_pRightBar)) m_pRightBar = nullptr;
  if (m_pRightContainer != nullptr) m_pRightContainer->RemoveInvalidBars();
}
