/*
 * Implements the structural side of a pane layout tree: rectangles, minimum sizes, lookups, slider
 * visibility and the end of nodes. Queries combine a node's own two panes with the answers of its
 * two child nodes, so a call on the root covers the tree below it. Visibility goes by a window's
 * own style bit, and under a manager in auto-hide mode hidden parts count as shown when measuring.
 * Teardown goes through DeleteOrDispose, which looks at the use counts of a whole subtree before
 * it deletes or parks it.
 */
#include "ui/docking/CDovoBarContainer.h"

#include <algorithm>

#include "ui/docking/CDovoBarContainerManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoSlider.h"

IMPLEMENT_DYNAMIC(CDovoBarContainer, CObject)

CDovoDisposedContainers g_lstDisposedContainers;

// Nodes parked here carry the disposed flag throughout their subtrees, so their destructors delete
// the children outright and add nothing to this list while it empties.
CDovoDisposedContainers::~CDovoDisposedContainers() {
  while (!IsEmpty()) delete RemoveHead();
}

namespace {

BOOL HasVisibleBit(const CWnd* window) {
  // Tests the window's own bit, not IsWindowVisible, which also needs visible parents: a layout in
  // a hidden frame still counts its panes as shown.
  return window != nullptr && window->GetSafeHwnd() != nullptr && (window->GetStyle() & WS_VISIBLE) != 0;
}

// Takes each side by itself: 30 by 10 and 20 by 40 give 30 by 40.
CSize Larger(CSize a, CSize b) { return CSize(std::max(a.cx, b.cx), std::max(a.cy, b.cy)); }

}  // namespace

CDovoBarContainer::CDovoBarContainer(CDovoBarContainerManager* manager, CDovoDockingControlBar* leftBar,
                                     CDovoDockingControlBar* rightBar, CDovoSlider* slider)
    : m_pLeftBar(leftBar), m_pRightBar(rightBar), m_pSlider(slider), m_pContainerManager(manager) {}

CDovoBarContainer::~CDovoBarContainer() {
  DeleteOrDispose(m_pLeftContainer);
  m_pLeftContainer = nullptr;
  DeleteOrDispose(m_pRightContainer);
  m_pRightContainer = nullptr;
  DestroySlider();
  m_bDisposed = TRUE;
}

void CDovoBarContainer::DeleteOrDispose(CDovoBarContainer* node) {
  if (node == nullptr) return;
  // The count covers the whole subtree, so a single record on a node deep down keeps all of it. A
  // node already disposed is deleted whatever its count.
  if (node->m_bDisposed || node->GetTotalUseCount() < 1) {
    delete node;
    return;
  }
  // A recent-dock record still points into the subtree: it stays allocated,
  // let go by its tree, until the program ends.
  node->m_pParentContainer = nullptr;
  node->DisposeSubtree();
  g_lstDisposedContainers.AddTail(node);
}

// The child links stay in place, so that deleting the top node later still reaches the nodes
// below. Sliders and the manager are let go, as the parked nodes may outlive them.
void CDovoBarContainer::DisposeSubtree() {
  if (m_pLeftContainer != nullptr) m_pLeftContainer->DisposeSubtree();
  if (m_pRightContainer != nullptr) m_pRightContainer->DisposeSubtree();
  DestroySlider();
  m_pContainerManager = nullptr;
  m_bDisposed = TRUE;
}

void CDovoBarContainer::DestroySlider() {
  // Only an inner slider's window is destroyed here; for a default slider the node just drops its
  // pointer.
  if (m_pSlider != nullptr && !m_pSlider->IsDefault() && m_pSlider->GetSafeHwnd() != nullptr) {
    m_pSlider->DestroyWindow();
  }
  m_pSlider = nullptr;
}

// Defined here because the conversion to CWnd needs the full pane class, which the header only
// declares by name.
CWnd* CDovoBarContainer::AsWnd(CDovoDockingControlBar* bar) { return bar; }

const CWnd* CDovoBarContainer::AsWnd(const CDovoDockingControlBar* bar) { return bar; }

BOOL CDovoBarContainer::IsAutoHideMode() const {
  return m_pContainerManager != nullptr && m_pContainerManager->IsAutoHideMode();
}

BOOL CDovoBarContainer::IsBarShown(const CDovoDockingControlBar* bar) const {
  // A pane without a window is not shown, not even in auto-hide mode.
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return FALSE;
  return HasVisibleBit(bar) || IsAutoHideMode();
}

BOOL CDovoBarContainer::IsChildShown(const CDovoBarContainer* child) const {
  return child != nullptr && (child->IsVisible() || IsAutoHideMode());
}

void CDovoBarContainer::ScreenToSite(CRect& rect) const {
  CWnd* site = m_pContainerManager != nullptr ? m_pContainerManager->GetDockSite() : nullptr;
  // Without a site window the rectangle stays in screen coordinates.
  if (site != nullptr && site->GetSafeHwnd() != nullptr) site->ScreenToClient(rect);
}

void CDovoBarContainer::GetContainerRect(CRect& rect, BOOL ignoreVisibility) const {
  rect.SetRectEmpty();
  for (const CDovoDockingControlBar* bar : {m_pLeftBar, m_pRightBar}) {
    if (bar == nullptr || bar->GetSafeHwnd() == nullptr || !(ignoreVisibility || IsBarShown(bar))) continue;
    CRect window;
    bar->GetWindowRect(window);
    if (window.IsRectEmpty()) {
      // A hidden window that never had a size still takes its minimum.
      CSize minimum;
      bar->GetMinSize(minimum);
      // Only a side of zero is filled in: a 0 by 80 window with a 50 by 20 minimum becomes 50 by
      // 80. UnionRect passes over an empty rectangle, so the pane would otherwise add nothing.
      if (window.Width() == 0) window.right = window.left + minimum.cx;
      if (window.Height() == 0) window.bottom = window.top + minimum.cy;
    }
    rect.UnionRect(rect, window);
  }
  for (const CDovoBarContainer* child : {m_pLeftContainer, m_pRightContainer}) {
    if (child == nullptr || !(ignoreVisibility || IsChildShown(child))) continue;
    CRect part;
    // The child is asked with FALSE, so ignoreVisibility covers this node's own panes and direct
    // children, while deeper hidden parts stay out.
    child->GetContainerRect(part, FALSE);
    rect.UnionRect(rect, part);
  }
}

void CDovoBarContainer::GetMinSize(CSize& size) const {
  CSize left(0, 0);
  CSize right(0, 0);
  CSize leftChild(0, 0);
  CSize rightChild(0, 0);
  if (IsBarShown(m_pLeftBar)) m_pLeftBar->GetMinSize(left);
  if (IsBarShown(m_pRightBar)) m_pRightBar->GetMinSize(right);
  if (IsChildShown(m_pLeftContainer)) m_pLeftContainer->GetMinSize(leftChild);
  if (IsChildShown(m_pRightContainer)) m_pRightContainer->GetMinSize(rightChild);

  const BOOL sliderShown = m_pSlider != nullptr && (HasVisibleBit(m_pSlider) || IsAutoHideMode());
  if (sliderShown) {
    const int thickness = m_pSlider->GetThickness();
    const int sumX = left.cx + right.cx + leftChild.cx + rightChild.cx;
    const int sumY = left.cy + right.cy + leftChild.cy + rightChild.cy;
    const CSize largest = Larger(Larger(left, right), Larger(leftChild, rightChild));
    // Extents add up across the slider, and the larger one counts along it. Panes of 100 by 40 and
    // 80 by 30 with a slider of 4 need 100 by 74 under a horizontal slider and 184 by 40 under a
    // vertical one.
    size = m_pSlider->IsHorizontal() ? CSize(largest.cx, sumY + thickness) : CSize(sumX + thickness, largest.cy);
    return;
  }
  // Without a shown slider nothing is added up: the panes give the larger size, and a shown
  // child's minimum then replaces it.
  size = Larger(left, right);
  if (IsChildShown(m_pLeftContainer)) size = leftChild;
  if (IsChildShown(m_pRightContainer)) size = rightChild;
}

void CDovoBarContainer::GetLeftMinSize(CSize& size) const {
  CSize bar(0, 0);
  CSize child(0, 0);
  if (IsBarShown(m_pLeftBar)) m_pLeftBar->GetMinSize(bar);
  if (IsChildShown(m_pLeftContainer)) m_pLeftContainer->GetMinSize(child);
  // A side that shows nothing answers 0 by 0.
  size = Larger(bar, child);
}

void CDovoBarContainer::GetRightMinSize(CSize& size) const {
  CSize bar(0, 0);
  CSize child(0, 0);
  if (IsBarShown(m_pRightBar)) m_pRightBar->GetMinSize(bar);
  if (IsChildShown(m_pRightContainer)) m_pRightContainer->GetMinSize(child);
  size = Larger(bar, child);
}

int CDovoBarContainer::GetResizeStep() const {
  int step = m_pLeftBar != nullptr ? m_pLeftBar->GetResizeStep() : -1;
  // The larger of the two panes' steps is taken: 5 and 10 give 10, and -1 with 5 gives 5.
  if (m_pRightBar != nullptr && m_pRightBar->GetResizeStep() >= step) step = m_pRightBar->GetResizeStep();
  if (m_pLeftContainer != nullptr) step = m_pLeftContainer->GetResizeStep();
  if (m_pRightContainer != nullptr && m_pRightContainer->GetResizeStep() >= step) {
    step = m_pRightContainer->GetResizeStep();
  }
  return step;
}

BOOL CDovoBarContainer::IsEmpty() const {
  // Asks what the node holds, not what shows: a hidden pane still makes it non-empty, while a
  // child node without panes below it counts as nothing.
  if (m_pLeftBar != nullptr || m_pRightBar != nullptr) return FALSE;
  return (m_pLeftContainer == nullptr || m_pLeftContainer->IsEmpty()) &&
         (m_pRightContainer == nullptr || m_pRightContainer->IsEmpty());
}

BOOL CDovoBarContainer::IsLeftPartEmpty(BOOL checkVisibility) const {
  // With checkVisibility a hidden pane counts as missing, which is how UpdateSliderVisibility
  // asks.
  const BOOL noBar = m_pLeftBar == nullptr || (checkVisibility && !HasVisibleBit(m_pLeftBar));
  const BOOL noChild =
      m_pLeftContainer == nullptr || m_pLeftContainer->IsEmpty() || (checkVisibility && !m_pLeftContainer->IsVisible());
  return noBar && noChild;
}

BOOL CDovoBarContainer::IsRightPartEmpty(BOOL checkVisibility) const {
  const BOOL noBar = m_pRightBar == nullptr || (checkVisibility && !HasVisibleBit(m_pRightBar));
  const BOOL noChild = m_pRightContainer == nullptr || m_pRightContainer->IsEmpty() ||
                       (checkVisibility && !m_pRightContainer->IsVisible());
  return noBar && noChild;
}

BOOL CDovoBarContainer::IsVisible() const {
  // Auto-hide mode plays no part here; IsChildShown adds it where sizes are measured.
  if (HasVisibleBit(m_pLeftBar) || HasVisibleBit(m_pRightBar)) return TRUE;
  return (m_pLeftContainer != nullptr && m_pLeftContainer->IsVisible()) ||
         (m_pRightContainer != nullptr && m_pRightContainer->IsVisible());
}

BOOL CDovoBarContainer::IsSliderHorizontal() const {
  // A node without a slider answers with the remembered direction.
  return m_pSlider != nullptr ? m_pSlider->IsHorizontal() : m_bSavedSliderHorz;
}

CDovoBarContainer* CDovoBarContainer::FindNode(const void* target, int lookup) {
  BOOL found = FALSE;
  switch (lookup) {
    case kByLeftBar:
      found = target == m_pLeftBar;
      break;
    case kByRightBar:
      found = target == m_pRightBar;
      break;
    case kBySlider:
      found = target == m_pSlider;
      break;
    case kByNode:
      found = target == this;
      break;
    default:
      break;
  }
  // A null target is refused, or it would match the first node with an empty slot of that kind.
  if (found && target != nullptr) return this;
  CDovoBarContainer* node = m_pLeftContainer != nullptr ? m_pLeftContainer->FindNode(target, lookup) : nullptr;
  // The right subtree is searched only when the left one has no match.
  if (node == nullptr && m_pRightContainer != nullptr) node = m_pRightContainer->FindNode(target, lookup);
  return node;
}

int CDovoBarContainer::GetNodeCount() const {
  // A node without children counts 1, and one with two such children 3.
  return 1 + (m_pLeftContainer != nullptr ? m_pLeftContainer->GetNodeCount() : 0) +
         (m_pRightContainer != nullptr ? m_pRightContainer->GetNodeCount() : 0);
}

int CDovoBarContainer::GetTotalUseCount() const {
  // Zero means that no node in the subtree is in use, which lets DeleteOrDispose delete it.
  return m_nUseCount + (m_pLeftContainer != nullptr ? m_pLeftContainer->GetTotalUseCount() : 0) +
         (m_pRightContainer != nullptr ? m_pRightContainer->GetTotalUseCount() : 0);
}

void CDovoBarContainer::UpdateSliderVisibility() {
  if (m_pLeftContainer != nullptr) m_pLeftContainer->UpdateSliderVisibility();
  if (m_pRightContainer != nullptr) m_pRightContainer->UpdateSliderVisibility();
  // The children were updated before this return, so a node without a slider window still passes
  // the call down.
  if (m_pSlider == nullptr || m_pSlider->GetSafeHwnd() == nullptr) return;
  // Hidden parts count as empty here: with the left pane shown and the right one hidden, the
  // slider between them is hidden too.
  const BOOL both = !IsLeftPartEmpty(TRUE) && !IsRightPartEmpty(TRUE);
  m_pSlider->ShowWindow(both ? SW_SHOW : SW_HIDE);
}
