/*
 * Turns mouse and timer messages into scroll messages for the parent while the bar handles itself.
 * OnLButtonDown takes the capture, records the pressed part and either scrolls and starts the
 * first timer or begins a thumb drag. TrackMouse keeps the hot part current and feeds DragThumb,
 * and DoScroll sends only while the pressed and hot parts agree. OnLButtonUp and OnCancelMode both
 * go through EndInteraction, which stops the timers, gives the capture back and resets the pressed
 * part.
 */
#include "ui/controls/CDovoScrollBar.h"
#include "ui/menus/DovoTrackMouseLeave.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Farther than this across the bar, a dragged thumb goes back where it was.
constexpr int kDragCancelDistance = 150;

}  // namespace

void CDovoScrollBar::DoScroll() {
  // Moving off the pressed part only pauses the repetition: the timer keeps running, and scrolling
  // resumes when the mouse returns.
  if (GetParent() == nullptr || m_nPressedPart != m_nHotPart) return;
  switch (m_nPressedPart) {
    case kFirstArrow:
      SendScroll(SB_LINEUP);
      break;
    case kSecondArrow:
      SendScroll(SB_LINEDOWN);
      break;
    case kChannelBefore:
      SendScroll(SB_PAGEUP);
      break;
    case kChannelAfter:
      SendScroll(SB_PAGEDOWN);
      break;
    default:
      break;
  }
}

int CDovoScrollBar::GetPosFromThumb(int nOffset, int nFirstLimit, int nLastLimit) {
  SCROLLINFO info = {};
  GetScrollInfo(&info, SIF_RANGE | SIF_PAGE);
  const int lastPos = info.nMax - static_cast<int>(info.nPage) + 1;
  const int span = lastPos - info.nMin;
  if (span < 0) return 0;
  // A thumb that fills its channel has nowhere to travel.
  const int travel = nLastLimit - nFirstLimit;
  if (travel <= 0) return info.nMin;
  // Rounds to the nearest position, in double so that the product cannot overflow an int. With
  // limits 17 and 161, range 0 to 99 and page 10, an offset of 72 gives 72 * 90 / 144 = 45, the
  // reverse of GetThumbRect.
  const double steps = std::trunc(static_cast<double>(nOffset) * span / travel + 0.5);
  const double position = static_cast<double>(info.nMin) + steps;
  if (position <= info.nMin) return info.nMin;
  if (position >= lastPos) return lastPos;
  return static_cast<int>(position);
}

void CDovoScrollBar::OnLButtonDown(UINT /*nFlags*/, CPoint point) {
  if (!IsCustomHandling()) {
    Default();
    return;
  }
  CWnd* pPrevCapture = SetCapture();
  m_hPrevCapture = pPrevCapture != nullptr ? pPrevCapture->GetSafeHwnd() : nullptr;
  CPoint screen = point;
  ClientToScreen(&screen);
  m_nPressedPart = HitTest(screen);
  RedrawNow();
  if (m_nPressedPart == kOutside) return;
  if (m_nPressedPart != kThumb) {
    DoScroll();
    m_nFirstDelayTimer = SetTimer(kFirstDelayTimer, kFirstDelay, nullptr);
    return;
  }
  m_ptPress = point;
  // GetThumbRect returns the stored m_rectThumb while the pressed part is kThumb, so the part is
  // cleared for this one call to get the thumb computed from the scroll information.
  m_nPressedPart = kOutside;
  CRect rectClient;
  GetClientRect(rectClient);
  m_rectThumbAtPress = m_rectThumb = GetThumbRect(rectClient, IsHorizontal());
  m_nPressedPart = kThumb;
  m_nTrackPos = GetScrollPos();
  SendScroll(SB_THUMBTRACK, m_nTrackPos);
  RedrawNow();
}

void CDovoScrollBar::OnLButtonUp(UINT /*nFlags*/, CPoint /*point*/) {
  if (!IsCustomHandling()) {
    Default();
    return;
  }
  // Copied first, since EndInteraction resets the pressed part.
  const int part = m_nPressedPart;
  const int position = m_nTrackPos;
  EndInteraction();
  if (part == kOutside || GetParent() == nullptr) return;
  if (part == kThumb) {
    // The parent may already have stored the position while handling SB_THUMBTRACK; if not, it is
    // stored before SB_THUMBPOSITION goes out, so that the parent finds the final value in the
    // control.
    if (position != GetScrollPos()) SetScrollPos(position, FALSE);
    SendScroll(SB_THUMBPOSITION, GetScrollPos());
  }
  SendScroll(SB_ENDSCROLL);
}

void CDovoScrollBar::OnLButtonDblClk(UINT /*nFlags*/, CPoint point) {
  if (!IsCustomHandling()) {
    Default();
    return;
  }
  CPoint screen = point;
  ClientToScreen(&screen);
  const int part = HitTest(screen);
  // The second press of a double click arrives here instead of in OnLButtonDown, so quick clicks
  // on an arrow still get a line scroll each. No capture is taken and no timer starts.
  if (part != kFirstArrow && part != kSecondArrow) return;
  CWnd* pParent = GetParent();
  if (pParent == nullptr) return;
  pParent->PostMessage(IsHorizontal() ? WM_HSCROLL : WM_VSCROLL, part == kFirstArrow ? SB_LINEUP : SB_LINEDOWN,
                       reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

void CDovoScrollBar::OnMouseMove(UINT nFlags, CPoint point) {
  if (!IsCustomHandling()) {
    Default();
    return;
  }
  TrackMouse(nFlags, point);
}

void CDovoScrollBar::TrackMouse(UINT nFlags, CPoint point) {
  if ((nFlags & MK_LBUTTON) == 0 && !m_bTracked) {
    m_bTracked = TRUE;
    TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), HOVER_DEFAULT};
    TrackMouseLeave(&track);
  }
  CPoint screen = point;
  ClientToScreen(&screen);
  const int hot = HitTest(screen);
  if (hot != m_nHotPart) {
    SetHotPart(hot);
    RedrawNow();
  }
  if ((nFlags & MK_LBUTTON) != 0 && m_nPressedPart == kThumb) DragThumb(point);
}

void CDovoScrollBar::DragThumb(CPoint point) {
  const BOOL horz = IsHorizontal();
  CRect rectClient;
  GetClientRect(rectClient);
  const int clientStart = horz ? rectClient.left : rectClient.top;
  const int clientEnd = horz ? rectClient.right : rectClient.bottom;
  const int thumbLength = horz ? m_rectThumbAtPress.Width() : m_rectThumbAtPress.Height();
  const int firstLimit = clientStart + GetArrowMetric(horz);
  // The client rectangle starts at 0, so firstLimit is also the length of the arrow at the far
  // end: 194 - 17 - 16 = 161.
  const int lastLimit = clientEnd - firstLimit - thumbLength;
  const CSize delta = point - m_ptPress;

  CRect rect = m_rectThumbAtPress;
  // The distance is measured across the bar, so 150 pixels sideways on a vertical bar put the
  // thumb back at its press position; coming nearer resumes the drag.
  if (std::abs(static_cast<int>(horz ? delta.cy : delta.cx)) < kDragCancelDistance) {
    const int pressStart = static_cast<int>(horz ? rect.left : rect.top);
    const int start =
        std::max(firstLimit, std::min(pressStart + static_cast<int>(horz ? delta.cx : delta.cy), lastLimit));
    rect.OffsetRect(horz ? start - pressStart : 0, horz ? 0 : start - pressStart);
  }
  if (rect == m_rectThumb) return;
  m_rectThumb = rect;
  const int position = GetPosFromThumb((horz ? rect.left : rect.top) - firstLimit, firstLimit, lastLimit);
  if (position != m_nTrackPos) {
    m_nTrackPos = position;
    SendScroll(SB_THUMBTRACK, m_nTrackPos);
  }
  RedrawNow();
}

void CDovoScrollBar::KillRepeatTimers() {
  if (m_nFirstDelayTimer != 0) {
    KillTimer(kFirstDelayTimer);
    m_nFirstDelayTimer = 0;
  }
  if (m_nRepeatTimer != 0) {
    KillTimer(kRepeatTimer);
    m_nRepeatTimer = 0;
  }
}

void CDovoScrollBar::EndInteraction() {
  KillRepeatTimers();
  Default();
  if (GetCapture() == this) ReleaseCapture();
  m_ptPress = CPoint(0, 0);
  if (m_hPrevCapture != nullptr) {
    if (::IsWindow(m_hPrevCapture)) ::SetCapture(m_hPrevCapture);
    m_hPrevCapture = nullptr;
  }
  CPoint cursor;
  ::GetCursorPos(&cursor);
  // Uses the real cursor position because WM_CANCELMODE brings no point.
  const int hot = HitTest(cursor);
  if (m_nPressedPart != kOutside || hot != m_nHotPart) {
    m_nPressedPart = kOutside;
    SetHotPart(hot);
    RedrawNow();
  }
}

void CDovoScrollBar::OnCancelMode() {
  if (!IsCustomHandling()) {
    Default();
    return;
  }
  EndInteraction();
}

void CDovoScrollBar::OnTimer(UINT_PTR nIDEvent) {
  if (!IsCustomHandling()) {
    Default();
    return;
  }
  if (nIDEvent == kFirstDelayTimer && m_nFirstDelayTimer != 0) {
    m_nFirstDelayTimer = 0;
    KillTimer(kFirstDelayTimer);
    // The first delay runs once. A held arrow scrolls at the press, again after about 500 + 50 ms,
    // and then about every 50 ms.
    m_nRepeatTimer = SetTimer(kRepeatTimer, kRepeatDelay, nullptr);
  } else if (nIDEvent == kRepeatTimer && m_nRepeatTimer != 0) {
    DoScroll();
  } else {
    Default();
  }
}
