/*
 * Turns a rectangle for a node into rectangles for its two parts and the slider, recursing through
 * child nodes. ResizeToRect measures the present split, spreads the change of size over both parts
 * and stores their shares as percentages, which MeasureSplit falls back on when the window sizes
 * do not form a real split. UpdatePercentages records shares without moving anything, while
 * MoveInnerSlider and ResizePart shift edges within the minimum sizes. The deferred batch handle
 * is passed by reference because adding a window may return a new one.
 */
#include <algorithm>

#include "ui/docking/CDovoBarContainer.h"
#include "ui/docking/CDovoBarContainerManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoSlider.h"

namespace {

// Sizes count along the direction in which the slider travels: a horizontal one moves up and down,
// so it divides the height.
int ExtentOf(const CRect& rect, BOOL horizontalSlider) { return horizontalSlider ? rect.Height() : rect.Width(); }

// A share of 0 or 100 leaves one part nothing: it counts as an even split.
int UsableShare(int percent) { return percent == 0 || percent == 100 ? 50 : percent; }

// The share a pane or, without one, a child node holds; 50 without either.
int ShareOf(const CDovoDockingControlBar* bar, const CDovoBarContainer* child) {
  if (bar != nullptr) return bar->m_nLastPercent;
  return child != nullptr ? child->m_nPercent : 50;
}

using Split = CDovoBarContainer::Split;

// The left part's percentage of the node; an empty node splits evenly.
double RatioOf(const Split& split) {
  // Guards the division; a negative fixedShare means that none was set. A left part of 60 in a
  // width of 200 gives 30.0.
  if (split.width == 0) return split.fixedShare >= 0 ? split.fixedShare : 50.0;
  return static_cast<double>(split.left) / split.width * 100.0;
}

}  // namespace

// A part that is not shown leaves an empty rectangle and a zero minimum. If both are shown, the
// child node overrides the pane.
void CDovoBarContainer::GetPartRect(const CDovoDockingControlBar* bar, const CDovoBarContainer* child, CRect& rect,
                                    CSize& minimum) const {
  rect.SetRectEmpty();
  minimum = CSize(0, 0);
  if (IsBarShown(bar)) {
    bar->GetWindowRect(rect);
    bar->GetMinSize(minimum);
  }
  if (IsChildShown(child)) {
    child->GetContainerRect(rect, FALSE);
    child->GetMinSize(minimum);
  }
}

// Parts that add up to more than the node are no real split, as when a returning pane and its
// neighbour both span the whole node. A stored share then replaces the measured size. With
// resizing set, an empty part leads to the same fallback.
CDovoBarContainer::Split CDovoBarContainer::MeasureSplit(BOOL resizing) const {
  CRect current;
  GetContainerRect(current, FALSE);
  CRect leftRect;
  CRect rightRect;
  CSize minimum;
  GetPartRect(m_pLeftBar, m_pLeftContainer, leftRect, minimum);
  GetPartRect(m_pRightBar, m_pRightContainer, rightRect, minimum);
  const BOOL horizontal = IsSliderHorizontal();
  Split split;
  split.width = ExtentOf(current, horizontal);
  split.left = ExtentOf(leftRect, horizontal);
  const int right = ExtentOf(rightRect, horizontal);
  const BOOL anyEmpty = resizing && (leftRect.IsRectEmpty() || rightRect.IsRectEmpty());
  if (!(split.width < split.left + right || anyEmpty)) return split;
  // The left part fills the node, so the right part's share decides: in a width of 200, a right
  // share of 30 leaves 200 - 60 = 140 to the left, and fixedShare becomes 70.
  if (split.left == split.width) {
    const int share = ShareOf(m_pRightBar, m_pRightContainer);
    const int p = resizing ? UsableShare(share) : share;
    split.left = split.width - split.width * p / 100;
    split.fixedShare = 100 - p;
  } else if (right == split.width) {
    const int share = ShareOf(m_pLeftBar, m_pLeftContainer);
    const int p = resizing ? UsableShare(share) : share;
    split.left = split.width * p / 100;
    split.fixedShare = p;
  }
  return split;
}

void CDovoBarContainer::ResizeToRect(const CRect& rect, HDWP& hdwp, BOOL repaint) {
  // In auto-hide mode visibility plays no part in deciding whether a side is empty.
  const BOOL checkVisibility = !IsAutoHideMode();
  const BOOL leftEmpty = IsLeftPartEmpty(checkVisibility);
  const BOOL rightEmpty = IsRightPartEmpty(checkVisibility);
  if (leftEmpty && rightEmpty) return;
  if (rightEmpty || leftEmpty) {
    // A lone part takes the whole rectangle, with no strip kept for the slider, and its own stored
    // share stays as it was.
    CDovoDockingControlBar* bar = rightEmpty ? m_pLeftBar : m_pRightBar;
    CDovoBarContainer* child = rightEmpty ? m_pLeftContainer : m_pRightContainer;
    if (bar != nullptr) hdwp = bar->MoveWindow(rect, repaint, hdwp);
    if (child != nullptr) child->ResizeToRect(rect, hdwp, repaint);
    return;
  }

  const BOOL horizontal = IsSliderHorizontal();
  const Split split = MeasureSplit(TRUE);
  double ratio = RatioOf(split);
  if (ratio == 0.0 || ratio == 100.0) ratio = 50.0;

  // Growth goes mostly to the smaller part, a loss comes mostly from the
  // larger one: the right part takes what the left part does not.
  const int change = ExtentOf(rect, horizontal) - split.width;
  // With a left part of 60 in 200 the ratio is 30: growing to 300 adds 70 and gives 130, while
  // shrinking to 100 takes off 30 and gives 30.
  int newLeft = split.left;
  if (change > 0) {
    newLeft += static_cast<int>(change * (100.0 - ratio) / 100.0);
  } else if (change < 0) {
    newLeft += static_cast<int>(change * ratio / 100.0);
  } else if (split.fixedShare >= 0) {
    // Keeps the stored share from drifting through rounding. At a width of 201, a share of 30
    // gives a left part of 60, which would measure as 29.85 and be cut to 29.
    ratio = split.fixedShare;
  }

  // The right part begins behind the slider and ends at the rectangle's far edge, so it absorbs
  // both the thickness and the rounding.
  const int thickness = m_pSlider != nullptr ? m_pSlider->GetThickness() : 0;
  CRect left = rect;
  CRect slider = rect;
  CRect right = rect;
  if (horizontal) {
    left.bottom = rect.top + newLeft;
    slider.top = left.bottom;
    slider.bottom = slider.top + thickness;
    right.top = slider.bottom;
  } else {
    left.right = rect.left + newLeft;
    slider.left = left.right;
    slider.right = slider.left + thickness;
    right.left = slider.right;
  }

  // Cut to a whole number; the right part gets the rest, so the two shares add up to 100.
  const int share = static_cast<int>(ratio);
  if (m_pLeftBar != nullptr) {
    hdwp = m_pLeftBar->MoveWindow(left, repaint, hdwp);
    m_pLeftBar->m_nLastPercent = share;
  }
  if (m_pLeftContainer != nullptr) {
    m_pLeftContainer->ResizeToRect(left, hdwp, repaint);
    m_pLeftContainer->m_nPercent = share;
  }
  if (m_pRightBar != nullptr) {
    hdwp = m_pRightBar->MoveWindow(right, repaint, hdwp);
    m_pRightBar->m_nLastPercent = 100 - share;
  }
  if (m_pRightContainer != nullptr) {
    m_pRightContainer->ResizeToRect(right, hdwp, repaint);
    m_pRightContainer->m_nPercent = 100 - share;
  }
  if (m_pSlider != nullptr && (m_pSlider->GetStyle() & WS_VISIBLE) != 0) {
    hdwp = m_pSlider->MoveWindow(slider, repaint, hdwp);
  }
}

void CDovoBarContainer::UpdatePercentages() {
  const BOOL checkVisibility = !IsAutoHideMode();
  const BOOL leftEmpty = IsLeftPartEmpty(checkVisibility);
  const BOOL rightEmpty = IsRightPartEmpty(checkVisibility);
  // With both sides empty the old shares are kept for when a part returns.
  if (leftEmpty && rightEmpty) return;
  if (leftEmpty || rightEmpty) {
    CDovoDockingControlBar* bar = rightEmpty ? m_pLeftBar : m_pRightBar;
    CDovoBarContainer* child = rightEmpty ? m_pLeftContainer : m_pRightContainer;
    // If the other part comes back, a resize that falls back on this 100 counts it as an even
    // split.
    if (bar != nullptr) bar->m_nLastPercent = 100;
    if (child != nullptr) {
      child->UpdatePercentages();
      child->m_nPercent = 100;
    }
    return;
  }

  const Split split = MeasureSplit(FALSE);
  // A fixedShare goes first: it is set when one part's window spans the whole node, where measured
  // sizes would not show the split.
  const double ratio = split.fixedShare >= 0 ? split.fixedShare : RatioOf(split);
  const int share = static_cast<int>(ratio);
  if (m_pLeftBar != nullptr) m_pLeftBar->m_nLastPercent = share;
  if (m_pLeftContainer != nullptr) {
    m_pLeftContainer->UpdatePercentages();
    m_pLeftContainer->m_nPercent = share;
  }
  if (m_pRightBar != nullptr) m_pRightBar->m_nLastPercent = 100 - share;
  if (m_pRightContainer != nullptr) {
    m_pRightContainer->UpdatePercentages();
    m_pRightContainer->m_nPercent = 100 - share;
  }
}

// Moves the two edges that face the slider by the same offset, each held back by its own part's
// minimum size. The slider window itself is not moved here.
int CDovoBarContainer::MoveInnerSlider(int offset, HDWP& hdwp) {
  CRect leftRect;
  CRect rightRect;
  CSize leftMinimum(0, 0);
  CSize rightMinimum(0, 0);
  if (m_pLeftBar != nullptr) {
    m_pLeftBar->GetWindowRect(leftRect);
    m_pLeftBar->GetMinSize(leftMinimum);
  }
  if (m_pLeftContainer != nullptr) {
    m_pLeftContainer->GetContainerRect(leftRect, FALSE);
    m_pLeftContainer->GetMinSize(leftMinimum);
  }
  if (m_pRightBar != nullptr) {
    m_pRightBar->GetWindowRect(rightRect);
    m_pRightBar->GetMinSize(rightMinimum);
  }
  if (m_pRightContainer != nullptr) {
    m_pRightContainer->GetContainerRect(rightRect, FALSE);
    m_pRightContainer->GetMinSize(rightMinimum);
  }
  CWnd* parent = m_pSlider != nullptr ? m_pSlider->GetParent() : nullptr;
  if (parent != nullptr) {
    parent->ScreenToClient(leftRect);
    parent->ScreenToClient(rightRect);
  }

  const BOOL horizontal = IsSliderHorizontal();
  if (!leftRect.IsRectEmpty()) {
    LONG& edge = horizontal ? leftRect.bottom : leftRect.right;
    const LONG nearEdge = horizontal ? leftRect.top : leftRect.left;
    const int minimum = horizontal ? leftMinimum.cy : leftMinimum.cx;
    // A left part from 0 to 100 with a minimum of 40 and an offset of -80 stops at 40 instead of
    // 20.
    edge = std::max<LONG>(edge + offset, nearEdge + minimum);
  }
  if (!rightRect.IsRectEmpty()) {
    LONG& edge = horizontal ? rightRect.top : rightRect.left;
    const LONG farEdge = horizontal ? rightRect.bottom : rightRect.right;
    const int minimum = horizontal ? rightMinimum.cy : rightMinimum.cx;
    edge = std::min<LONG>(edge + offset, farEdge - minimum);
  }

  if (m_pLeftBar != nullptr) hdwp = m_pLeftBar->MoveWindow(leftRect, TRUE, hdwp);
  if (m_pLeftContainer != nullptr) m_pLeftContainer->ResizeToRect(leftRect, hdwp, FALSE);
  if (m_pRightBar != nullptr) hdwp = m_pRightBar->MoveWindow(rightRect, TRUE, hdwp);
  if (m_pRightContainer != nullptr) m_pRightContainer->ResizeToRect(rightRect, hdwp, FALSE);
  return offset;
}

// Moves the one edge of a part that faces the slider and leaves the other part and the slider
// alone. A positive delta enlarges the left part but shrinks the right one.
void CDovoBarContainer::ResizePart(int delta, BOOL leftPart, HDWP& hdwp) {
  if (m_pSlider == nullptr) return;
  CDovoBarContainer* child = leftPart ? m_pLeftContainer : m_pRightContainer;
  CDovoDockingControlBar* bar = leftPart ? m_pLeftBar : m_pRightBar;
  if (child == nullptr && bar == nullptr) return;

  CRect rect;
  CSize minimum;
  if (child != nullptr) {
    child->GetContainerRect(rect, FALSE);
    child->GetMinSize(minimum);
  } else {
    bar->GetWindowRect(rect);
    bar->GetMinSize(minimum);
  }
  const BOOL horizontal = IsSliderHorizontal();
  const int least = horizontal ? minimum.cy : minimum.cx;
  if (leftPart) {
    LONG& edge = horizontal ? rect.bottom : rect.right;
    const LONG opposite = horizontal ? rect.top : rect.left;
    edge = std::max<LONG>(edge + delta, opposite + least);
  } else {
    LONG& edge = horizontal ? rect.top : rect.left;
    const LONG opposite = horizontal ? rect.bottom : rect.right;
    edge = std::min<LONG>(edge + delta, opposite - least);
  }
  // The limits above compare screen coordinates with each other; placing the part needs those of
  // the site.
  ScreenToSite(rect);
  if (child != nullptr) {
    child->ResizeToRect(rect, hdwp, FALSE);
  } else {
    hdwp = bar->MoveWindow(rect, FALSE, hdwp);
  }
}

// Shifts the subtree without changing sizes; each start follows from the size of what lies before
// it. For an x of 10, a left width of 100 and a vertical slider 4 thick, the slider lands at 110
// and the right part at 114.
void CDovoBarContainer::MoveTo(int x, int y) {
  constexpr UINT kMoveOnly = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
  if (m_pLeftBar != nullptr) m_pLeftBar->SetWindowPos(nullptr, x, y, 0, 0, kMoveOnly, nullptr);
  if (m_pLeftContainer != nullptr) m_pLeftContainer->MoveTo(x, y);

  CRect leftRect;
  if (m_pLeftBar != nullptr) m_pLeftBar->GetWindowRect(leftRect);
  if (m_pLeftContainer != nullptr) m_pLeftContainer->GetContainerRect(leftRect, FALSE);
  const int thickness = m_pSlider != nullptr ? m_pSlider->GetThickness() : 0;
  CPoint slider(x, y);
  CPoint right(x, y);
  if (IsSliderHorizontal()) {
    slider.y += leftRect.Height();
    right.y = slider.y + thickness;
  } else {
    slider.x += leftRect.Width();
    right.x = slider.x + thickness;
  }
  if (m_pSlider != nullptr) m_pSlider->SetWindowPos(nullptr, slider.x, slider.y, 0, 0, kMoveOnly, nullptr);
  if (m_pRightBar != nullptr) m_pRightBar->SetWindowPos(nullptr, right.x, right.y, 0, 0, kMoveOnly, nullptr);
  if (m_pRightContainer != nullptr) m_pRightContainer->MoveTo(right.x, right.y);
}

void CDovoBarContainer::OnShowControlBar(CDovoDockingControlBar* bar, BOOL show) {
  if (show) return;
  CRect rect;
  GetContainerRect(rect, TRUE);
  ScreenToSite(rect);
  constexpr UINT kPlace = SWP_NOZORDER | SWP_NOACTIVATE;
  // A remaining pane goes before the child nodes and takes the room of the whole node.
  for (CDovoDockingControlBar* remaining : {m_pLeftBar, m_pRightBar}) {
    if (remaining == nullptr || remaining == bar) continue;
    remaining->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), kPlace, nullptr);
    return;
  }
  HDWP atOnce = nullptr;
  if (m_pLeftContainer != nullptr) {
    m_pLeftContainer->ResizeToRect(rect, atOnce, TRUE);
  } else if (m_pRightContainer != nullptr) {
    m_pRightContainer->ResizeToRect(rect, atOnce, TRUE);
  }
}
