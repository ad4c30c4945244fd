/*
 * Scrolls the child windows of a dialog bar whose content is larger than its client area. Wheel
 * turns and pans become packed scroll codes for ScrollContent, which turns them into a distance;
 * ScrollBy holds that within the range and MoveContentTo shifts the children. The range comes from
 * AdjustScrollArea, which compares content and client size. The CanScroll methods derive the
 * arrows from position and range, and the input handlers compare the arrows before and after a
 * step to refresh the frame.
 */
#include <algorithm>

#include "ui/docking/CDovoDialogBar.h"
#include "ui/frames/CDovoWorkspace.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

// The move one scroll-bar code asks for along one axis; 0 for 0xFF (none)
// and codes that do not scroll.
int ScrollDelta(UINT code, int line, int page, int position, int content) {
  switch (code) {
    case SB_LINEUP:
      return -line;
    case SB_LINEDOWN:
      return line;
    case SB_PAGEUP:
      return -page;
    case SB_PAGEDOWN:
      return page;
    case SB_TOP:
      return -position;
    case SB_BOTTOM:
      // The full content size is more than can be left to scroll; ScrollBy cuts it down to the end
      // of the range.
      return content;
    default:
      return 0;
  }
}

// The arrow at either end takes the room of one scroll button: leaving the
// start shows the back arrow, reaching it hides that arrow again.
int WithArrowRoom(int delta, int position, int buttonSize) {
  // With a step of 10 and a button of 12, the first step from 0 moves 22.
  if (delta > 0 && position == 0) return delta + buttonSize;
  // From 22 a step of -10 would leave 12, no more than the button, so it becomes -22 and lands on
  // 0; from 30 it stays -10. A result below zero is left to the clamp in ScrollBy.
  if (delta < 0 && buttonSize >= position + delta) return delta - buttonSize;
  return delta;
}

}  // namespace

BOOL CDovoDialogBar::CanScrollHorizontally(BOOL bLeft) const {
  // A right-to-left layout never offers horizontal scrolling, whatever the range.
  if (m_contentSize.cx == 0 || (GetExStyle() & WS_EX_LAYOUTRTL) != 0 || m_scrollRange.cx <= 0) return FALSE;
  return bLeft ? m_scrollPos.x > 0 : m_scrollPos.x < m_scrollRange.cx;
}

BOOL CDovoDialogBar::CanScrollVertically(BOOL bUp) const {
  if (m_contentSize.cy == 0 || m_scrollRange.cy <= 0) return FALSE;
  return bUp ? m_scrollPos.y > 0 : m_scrollPos.y < m_scrollRange.cy;
}

// The low byte of the code holds the horizontal move and the next byte the vertical one, with 0xFF
// for an axis that stays put. So 0x01FF is one line down and 0xFF00 one line to the left.
void CDovoDialogBar::ScrollContent(UINT nScrollCode) {
  if (m_contentSize == CSize(0, 0)) return;
  CRect client;
  GetClientRect(client);
  const int button = GetScrollButtonSize();
  const int dx = ScrollDelta(nScrollCode & 0xFF, m_lineStep.cx, client.Width(), m_scrollPos.x, m_contentSize.cx);
  const int dy =
      ScrollDelta((nScrollCode >> 8) & 0xFF, m_lineStep.cy, client.Height(), m_scrollPos.y, m_contentSize.cy);
  ScrollBy(CSize(WithArrowRoom(dx, m_scrollPos.x, button), WithArrowRoom(dy, m_scrollPos.y, button)));
}

void CDovoDialogBar::ScrollBy(CSize delta) {
  if (delta == CSize(0, 0) || m_contentSize == CSize(0, 0)) return;
  // AdjustScrollArea stores no negative range, so the lower bound of the clamp never exceeds the
  // upper one.
  const CPoint position(std::clamp<int>(m_scrollPos.x + delta.cx, 0, m_scrollRange.cx),
                        std::clamp<int>(m_scrollPos.y + delta.cy, 0, m_scrollRange.cy));
  if (position == m_scrollPos) return;
  MoveContentTo(position);
}

void CDovoDialogBar::AdjustScrollArea() {
  // Moving children and buttons below may lead back here; m_adjusting makes such a nested call
  // return at once.
  if (m_adjusting || GetSafeHwnd() == nullptr || m_contentSize == CSize(0, 0)) return;
  m_adjusting = TRUE;
  CRect client;
  GetClientRect(client);
  const int button = GetScrollButtonSize();
  CSize range = m_contentSize - client.Size();
  CPoint position = m_scrollPos;
  // These still read the old range and position, so they must be asked before m_scrollRange is
  // replaced.
  const BOOL bothHorizontal = CanScrollHorizontally(TRUE) && CanScrollHorizontally(FALSE);
  const BOOL bothVertical = CanScrollVertically(TRUE) && CanScrollVertically(FALSE);
  auto fit = [button](LONG& axisRange, LONG& axisPosition, BOOL bothArrows) {
    if (axisRange < 1) {
      axisRange = axisPosition = 0;
      return;
    }
    // Content of 300 in a client of 200 gives a range of 100; with both arrows showing and a
    // button of 12 it becomes 88, and a position of 95 is pulled back to 88.
    if (bothArrows) axisRange -= button;
    if (axisPosition > axisRange) axisPosition = axisRange;
    // Hiding less than an arrow would take is not worth the arrow.
    if (axisRange <= button) axisRange = 0;
  };
  fit(range.cx, position.x, bothHorizontal);
  fit(range.cy, position.y, bothVertical);
  m_scrollRange = range;
  MoveContentTo(position);
  RepositionScrollButtons();
  m_adjusting = FALSE;
}

void CDovoDialogBar::MoveContentTo(CPoint position) {
  // The children move against the scroll position: going from 0 to 30 gives a shift of -30, so
  // they move up or left by 30.
  const CSize shift = m_scrollPos - position;
  if (shift == CSize(0, 0)) return;
  LockWindowUpdate();
  for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
    CRect rect;
    child->GetWindowRect(rect);
    ScreenToClient(rect);
    // A child window is placed in its parent's client coordinates, hence the conversion above.
    // Keeping the z-order also keeps the sibling walk of this loop intact.
    child->SetWindowPos(nullptr, rect.left + shift.cx, rect.top + shift.cy, 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  m_scrollPos = position;
  UnlockWindowUpdate();
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// The order is up, down, left, right; both snapshots that ReframeIfArrowsChanged compares are
// filled here.
void CDovoDialogBar::GetArrows(BOOL (&arrows)[4]) const {
  arrows[0] = CanScrollVertically(TRUE);
  arrows[1] = CanScrollVertically(FALSE);
  arrows[2] = CanScrollHorizontally(TRUE);
  arrows[3] = CanScrollHorizontally(FALSE);
}

void CDovoDialogBar::ReframeIfArrowsChanged(const BOOL (&before)[4]) {
  BOOL after[4];
  GetArrows(after);
  if (std::equal(before, before + 4, after)) return;
  // Nothing moves or resizes; SWP_FRAMECHANGED makes Windows work out the non-client area again.
  SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

BOOL CDovoDialogBar::OnGesturePan(CPoint ptFrom, CPoint ptTo, CSize& sizeOverPan) {
  if (m_contentSize == CSize(0, 0)) return FALSE;
  const BOOL vertical = ptFrom.x == ptTo.x;
  const BOOL horizontal = ptFrom.y == ptTo.y;
  // Both are true when the finger has not moved and both false on a diagonal; neither names one
  // axis to scroll.
  if (vertical == horizontal) return FALSE;
  const int moved = vertical ? ptTo.y - ptFrom.y : ptTo.x - ptFrom.x;
  const BOOL back = vertical ? CanScrollVertically(TRUE) : CanScrollHorizontally(TRUE);
  const BOOL forward = vertical ? CanScrollVertically(FALSE) : CanScrollHorizontally(FALSE);
  if (moved == 0 || (!back && !forward)) return FALSE;
  BOOL arrows[4];
  GetArrows(arrows);
  const CPoint before = m_scrollPos;
  // The content follows the finger: moving it down shows what is above.
  if (moved > 0 && back) ScrollContent(vertical ? 0x00FF : 0xFF00);
  // The length of the pan does not count: a move of 5 or of 50 is one line step.
  if (moved < 0 && forward) ScrollContent(vertical ? 0x01FF : 0xFF01);
  // An unchanged position means that the content already stood at the end the finger asked for, so
  // the pan is reported as going past it.
  if (m_scrollPos == before) {
    if (vertical)
      sizeOverPan.cy = m_lineStep.cy;
    else
      sizeOverPan.cx = m_lineStep.cx;
  }
  ReframeIfArrowsChanged(arrows);
  return TRUE;
}

BOOL CDovoDialogBar::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
  // An open menu owns the wheel.
  if (CDovoPopupMenu::GetActiveMenu() != nullptr) return TRUE;
  if ((nFlags & (MK_SHIFT | MK_CONTROL)) != 0) return FALSE;
  const BOOL canScrollUp = CanScrollVertically(TRUE);
  const BOOL canScrollDown = CanScrollVertically(FALSE);
  // With no vertical room at all the base class gets the wheel, even if the bar could scroll
  // sideways.
  if (!canScrollUp && !canScrollDown) return CDovoDockingControlBar::OnMouseWheel(nFlags, zDelta, pt);
  BOOL arrows[4];
  GetArrows(arrows);
  const CPoint before = m_scrollPos;
  // Only the sign of zDelta is used, so each message scrolls one line at most.
  if (zDelta > 0 && canScrollUp) ScrollContent(0x00FF);
  if (zDelta < 0 && canScrollDown) ScrollContent(0x01FF);
  if (m_scrollPos != before) {
    ReframeIfArrowsChanged(arrows);
    return TRUE;
  }
  // At an end of the content the wheel stops here rather than reach the
  // window under the cursor, when the workspace routes it there.
  const CDovoWorkspace* workspace = CDovoWorkspace::GetCurrent();
  if (workspace != nullptr && workspace->m_bMouseWheelRouting) return TRUE;
  return CDovoDockingControlBar::OnMouseWheel(nFlags, zDelta, pt);
}
