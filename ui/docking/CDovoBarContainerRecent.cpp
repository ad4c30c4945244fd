/*
 * Puts a pane back into the split tree by its recent-dock record. InsertBarByRecentInfo descends
 * by the remembered side until no child container is there, works out the pane's rectangle, and
 * moves the pane, the node's other part and the slider between them. If the node was empty, its
 * nearest ancestor that is not empty makes room in MakeRoomFor. Rectangles are compared in the
 * dock site's coordinates, except in MakeRoomFor, which works on the screen. One HDWP runs through
 * the steps, and each deferred move returns the handle the next one must use.
 */
#include <algorithm>

#include "ui/docking/CDovoBarContainer.h"
#include "ui/docking/CDovoBarContainerManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoSlider.h"

namespace {

// 0 and 100 leave no room for the other part: such a share splits evenly.
int UsableShare(int percent) { return percent == 0 || percent == 100 ? 50 : percent; }

CRect WindowRect(const CWnd& window) {
  CRect rect;
  window.GetWindowRect(rect);
  return rect;
}

}  // namespace

// A floating pane is recorded even when its default slider is in auto-hide mode, as that test
// counts only outside a mini frame.
void CDovoBarContainer::StoreRecentDockInfo(CDovoDockingControlBar* bar) {
  if (bar == nullptr) return;
  // An auto-hidden group's tree is not where the pane comes back to.
  CDovoSlider* slider = bar->GetDefaultSlider();
  if (slider != nullptr && bar->GetParentMiniFrame() == nullptr && slider->IsAutoHideMode()) return;
  bar->m_recentDockInfo.StoreDockInfo(this);
}

// Returns the pane once placed, or null when there is no pane or the remembered side already holds
// a bar. Nothing has moved in those cases.
CDovoDockingControlBar* CDovoBarContainer::InsertBarByRecentInfo(CDovoDockingControlBar* bar) {
  if (bar == nullptr) return nullptr;
  CWnd* site = m_pContainerManager != nullptr ? m_pContainerManager->GetDockSite() : nullptr;
  // Without a container manager the site is null, the cast gives null too, and the docked record
  // is used.
  const BOOL docked = dynamic_cast<CDovoMiniFrameWnd*>(site) == nullptr;
  const CDovoRecentDockInfo& recent = bar->m_recentDockInfo;
  const BOOL left = recent.IsRecentLeftBar(docked);

  if (CDovoBarContainer* child = left ? m_pLeftContainer : m_pRightContainer) return child->InsertBarByRecentInfo(bar);
  // The side is taken.
  if ((left ? m_pLeftBar : m_pRightBar) != nullptr) return nullptr;

  CRect node;
  GetContainerRect(node, FALSE);
  ScreenToSite(node);
  const BOOL wasEmpty = IsEmpty();
  CDovoBarContainer* ancestor = m_pParentContainer;
  while (ancestor != nullptr && ancestor->IsEmpty()) ancestor = ancestor->m_pParentContainer;
  CRect around;
  if (ancestor != nullptr) {
    ancestor->GetContainerRect(around, FALSE);
    ScreenToSite(around);
  }
  const CRect remembered = recent.GetRecentDockedRect(docked);
  CRect placed = PlaceForReturn(node, around, remembered, *bar);

  const int percent = UsableShare(recent.GetRecentDockedPercent(docked));
  // An empty node gives the pane its whole rectangle; otherwise the node is split. The share is
  // the pane's own on either side, but on the right the slider's thickness comes out of it. With
  // an extent of 400, a share of 30 and a slider of 4, a left pane gets 120 and a right one 400 -
  // 280 - 4 = 116.
  if (!wasEmpty && m_pSlider != nullptr) {
    const BOOL vertical = !m_pSlider->IsHorizontal();
    LONG& nearEdge = vertical ? placed.left : placed.top;
    LONG& farEdge = vertical ? placed.right : placed.bottom;
    const int extent = vertical ? node.Width() : node.Height();
    if (left) {
      nearEdge = vertical ? node.left : node.top;
      farEdge = nearEdge + extent * percent / 100;
    } else {
      farEdge = vertical ? node.right : node.bottom;
      nearEdge = farEdge - (extent - (100 - percent) * extent / 100 - m_pSlider->GetThickness());
    }
  }

  HDWP hdwp = ::BeginDeferWindowPos(10);
  hdwp = bar->MoveWindow(placed, FALSE, hdwp);
  SetBar(bar, left);
  CRect other;
  const BOOL otherExists = PlaceOtherPart(placed, left, other, hdwp);
  if (wasEmpty && ancestor != nullptr && ancestor->m_pSlider != nullptr) {
    ancestor->MakeRoomFor(this, placed, other, hdwp);
  }
  if (hdwp != nullptr) ::EndDeferWindowPos(hdwp);
  if (!otherExists && m_pSlider != nullptr && m_pSlider->GetSafeHwnd() != nullptr) m_pSlider->ShowWindow(SW_HIDE);
  return bar;
}

// Width and height fall back separately from node to ancestor to remembered rectangle, then rise
// to the pane's minimum. An empty node in a 300 by 200 ancestor, with a minimum height of 250,
// gives 300 by 250. The corner follows the same order, but a rectangle without area is passed
// over.
CRect CDovoBarContainer::PlaceForReturn(const CRect& node, const CRect& around, const CRect& remembered,
                                        const CDovoDockingControlBar& bar) {
  int width = node.Width() > 0 ? node.Width() : around.Width();
  if (width == 0) width = remembered.Width();
  int height = node.Height() > 0 ? node.Height() : around.Height();
  if (height == 0) height = remembered.Height();
  CPoint corner = remembered.TopLeft();
  if (!around.IsRectEmpty()) corner = around.TopLeft();
  if (!node.IsRectEmpty()) corner = node.TopLeft();
  CSize minimum;
  bar.GetMinSize(minimum);
  return CRect(corner, CSize(std::max<int>(width, minimum.cx), std::max<int>(height, minimum.cy)));
}

// Returns whether the node has another part. Only that part's edge facing the returned pane
// changes; without a slider it is reported but not moved.
BOOL CDovoBarContainer::PlaceOtherPart(const CRect& placed, BOOL returnedLeft, CRect& other, HDWP& hdwp) {
  CDovoDockingControlBar* otherBar = returnedLeft ? m_pRightBar : m_pLeftBar;
  CDovoBarContainer* otherChild = returnedLeft ? m_pRightContainer : m_pLeftContainer;
  other.SetRectEmpty();
  if (otherBar != nullptr && otherBar->GetSafeHwnd() != nullptr) {
    other = WindowRect(*otherBar);
  } else if (otherChild != nullptr) {
    otherChild->GetContainerRect(other, FALSE);
  }
  ScreenToSite(other);
  if (otherBar == nullptr && otherChild == nullptr) {
    other.SetRectEmpty();
    return FALSE;
  }
  if (m_pSlider == nullptr) return TRUE;

  // The slider lies against the returned pane on its inner side; the other
  // part starts beyond it.
  const int thickness = m_pSlider->GetThickness();
  const BOOL vertical = !m_pSlider->IsHorizontal();
  CRect slider = placed;
  LONG& sliderNear = vertical ? slider.left : slider.top;
  LONG& sliderFar = vertical ? slider.right : slider.bottom;
  if (returnedLeft) {
    // A left pane ending at 120 with a slider of 4 puts the slider at 120 to 124 and starts the
    // other part at 124.
    sliderNear = vertical ? placed.right : placed.bottom;
    sliderFar = sliderNear + thickness;
    (vertical ? other.left : other.top) = sliderFar;
  } else {
    sliderFar = vertical ? placed.left : placed.top;
    sliderNear = sliderFar - thickness;
    (vertical ? other.right : other.bottom) = sliderNear;
  }
  if (otherBar != nullptr) {
    hdwp = otherBar->MoveWindow(other, FALSE, hdwp);
  } else if (otherChild != nullptr) {
    otherChild->ResizeToRect(other, hdwp, FALSE);
  }
  if (m_pSlider->GetSafeHwnd() != nullptr) hdwp = m_pSlider->MoveWindow(slider, TRUE, hdwp);
  return TRUE;
}

// Runs on an ancestor that has a slider: the caller checks this, and the slider is used here
// untested. A node found under neither side changes nothing.
void CDovoBarContainer::MakeRoomFor(const CDovoBarContainer* node, const CRect& placed, const CRect& other,
                                    HDWP& hdwp) {
  BOOL onLeft = FALSE;
  if (m_pLeftContainer != nullptr && m_pLeftContainer->FindNode(node, kByNode) != nullptr) {
    onLeft = TRUE;
  } else if (m_pRightContainer == nullptr || m_pRightContainer->FindNode(node, kByNode) == nullptr) {
    return;
  }
  CWnd* site = m_pContainerManager != nullptr ? m_pContainerManager->GetDockSite() : nullptr;
  CRect returned = placed;
  CRect rest = other;
  if (site != nullptr && site->GetSafeHwnd() != nullptr) {
    // The slider's rectangle is read in screen coordinates, so these two must be converted before
    // they can set its edges.
    site->ClientToScreen(returned);
    site->ClientToScreen(rest);
  }
  CRect united;
  // UnionRect ignores a rectangle without area, so a pane that came back alone is its own union.
  united.UnionRect(returned, rest);

  const BOOL vertical = !m_pSlider->IsHorizontal();
  const int thickness = m_pSlider->GetThickness();
  // A pane 120 wide and a slider of 4 need 124, handed to ResizePart as 124 for a node on the left
  // and -124 for one on the right.
  const int room = thickness + (vertical ? placed.Width() : placed.Height());
  CRect slider = WindowRect(*m_pSlider);
  LONG& sliderNear = vertical ? slider.left : slider.top;
  LONG& sliderFar = vertical ? slider.right : slider.bottom;
  if (onLeft) {
    sliderNear = vertical ? united.right : united.bottom;
    sliderFar = sliderNear + thickness;
  } else {
    sliderFar = vertical ? united.left : united.top;
    sliderNear = sliderFar - thickness;
  }
  if (CWnd* parent = m_pSlider->GetParent()) parent->ScreenToClient(slider);
  hdwp = m_pSlider->MoveWindow(slider, TRUE, hdwp);
  ResizePart(onLeft ? room : -room, !onLeft, hdwp);
}
