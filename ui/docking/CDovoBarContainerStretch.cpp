/*
 * Moves one outer edge of a container and passes the change down through its bars and nested
 * containers. StretchBy first cuts the distance to what the minimum size allows. When the slider
 * runs along the motion both parts take the change; when it lies across, only the part at the
 * moving edge is stretched and the slider is shifted. StretchPart calls StretchBy again for a
 * nested container, so the limit is applied anew at that level.
 */
#include <algorithm>
#include <cstdlib>

#include "ui/docking/CDovoBarContainer.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoSlider.h"

namespace {

BOOL MainWindowIsRightToLeft() {
  CWnd* main = AfxGetMainWnd();
  return main != nullptr && main->GetSafeHwnd() != nullptr && (main->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
}

// Moves the near (left or top) or far edge of a rectangle along one axis.
void MoveEdge(CRect& rect, BOOL alongX, BOOL farEdge, int delta) {
  if (alongX) {
    (farEdge ? rect.right : rect.left) += delta;
  } else {
    (farEdge ? rect.bottom : rect.top) += delta;
  }
}

}  // namespace

// Limits each axis on its own and keeps the sign of the request. At a width of 200 with a minimum
// of 150, moving the far edge by -80 would leave 120, so -50 is allowed. A change that leaves at
// least the minimum passes whole.
void CDovoBarContainer::CalcAllowedChange(CSize& allowed, int dx, int dy, BOOL farEdge) const {
  CRect current;
  GetContainerRect(current, FALSE);
  CRect moved = current;
  MoveEdge(moved, TRUE, farEdge, dx);
  MoveEdge(moved, FALSE, farEdge, dy);
  CSize minimum;
  GetMinSize(minimum);
  allowed = CSize(dx, dy);
  if (moved.Width() < minimum.cx) {
    const int room = std::max<int>(current.Width() - minimum.cx, 0);
    allowed.cx = dx < 0 ? -room : room;
  }
  if (moved.Height() < minimum.cy) {
    const int room = std::max<int>(current.Height() - minimum.cy, 0);
    allowed.cy = dy < 0 ? -room : room;
  }
}

// Measures along the axis the slider divides. A side with neither bar nor container sets no limit
// and returns the whole delta.
int CDovoBarContainer::CalcPartAllowedChange(int delta, CDovoDockingControlBar* bar, CDovoBarContainer* child,
                                             BOOL farEdge) const {
  const BOOL alongX = !IsSliderHorizontal();
  if (bar == nullptr) {
    if (child == nullptr) return delta;
    CSize allowed;
    child->CalcAllowedChange(allowed, alongX ? delta : 0, alongX ? 0 : delta, farEdge);
    return alongX ? allowed.cx : allowed.cy;
  }
  CRect rect;
  bar->GetWindowRect(rect);
  MoveEdge(rect, alongX, farEdge, delta);
  const CSize change = bar->CalcDeltaToRect(rect.left, rect.top, rect.right, rect.bottom);
  return alongX ? change.cx : change.cy;
}

// A bar is moved at once by its own call; the deferred handle serves only nested containers.
void CDovoBarContainer::StretchPart(int delta, CDovoDockingControlBar* bar, CDovoBarContainer* child, BOOL horizontal,
                                    BOOL farEdge, HDWP& hdwp) {
  if (bar == nullptr) {
    if (child != nullptr) child->StretchBy(delta, horizontal, farEdge, TRUE, hdwp);
    return;
  }
  CRect rect;
  bar->GetWindowRect(rect);
  MoveEdge(rect, horizontal, farEdge, delta);
  bar->MoveBarToRect(rect, FALSE);
}

// Returns the signed change really applied, 0 when there is no room, which may be less than the
// delta asked for.
int CDovoBarContainer::StretchBy(int delta, BOOL horizontal, BOOL farEdge, BOOL moveSlider, HDWP& hdwp) {
  if (horizontal && MainWindowIsRightToLeft()) delta = -delta;
  const int sign = delta >= 0 ? 1 : -1;
  CSize allowed;
  CalcAllowedChange(allowed, horizontal ? delta : 0, horizontal ? 0 : delta, farEdge);
  const int room = horizontal ? allowed.cx : allowed.cy;
  const int change = sign * std::min(std::abs(delta), std::abs(room));
  if (change == 0) return 0;

  // Parallel: both parts reach the moving edge.
  const BOOL parallel = m_pSlider == nullptr || m_pSlider->IsHorizontal() == horizontal;
  if (parallel) {
    StretchPart(change, m_pLeftBar, m_pLeftContainer, horizontal, farEdge, hdwp);
    StretchPart(change, m_pRightBar, m_pRightContainer, horizontal, farEdge, hdwp);
    if (moveSlider && m_pSlider != nullptr) {
      CRect rect;
      m_pSlider->GetWindowRect(rect);
      MoveEdge(rect, m_pSlider->IsHorizontal(), farEdge, change);
      if ((m_pSlider->GetStyle() & WS_VISIBLE) != 0) {
        if (CWnd* parent = m_pSlider->GetParent()) parent->ScreenToClient(rect);
        hdwp = m_pSlider->MoveWindow(rect, FALSE, hdwp);
      }
    }
    return change;
  }

  const int leftRoom = CalcPartAllowedChange(delta, m_pLeftBar, m_pLeftContainer, farEdge);
  const int rightRoom = CalcPartAllowedChange(delta, m_pRightBar, m_pRightContainer, farEdge);
  // Equal room on both sides moves the slider half of it plus one: 10 and 10 give 6, or -6 for a
  // negative delta. Unequal room moves it by the whole change.
  const int offset = std::abs(leftRoom) == std::abs(rightRoom) ? (std::abs(leftRoom) / 2 + 1) * sign : change;
  if (moveSlider) m_pSlider->Move(horizontal ? CSize(offset, 0) : CSize(0, offset), TRUE);
  if (farEdge) {
    StretchPart(change, m_pRightBar, m_pRightContainer, horizontal, TRUE, hdwp);
  } else {
    StretchPart(change, m_pLeftBar, m_pLeftContainer, horizontal, FALSE, hdwp);
  }
  return change;
}
