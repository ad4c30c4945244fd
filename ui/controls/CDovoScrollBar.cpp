/*
 * Decides whether the bar or the system control handles messages, works out where arrows, channel
 * and thumb lie, and keeps the control's own painting away while its scroll information changes.
 * Paint and mouse handlers ask IsCustomHandling and pass the message on with Default when the
 * system draws. Painting and hit testing share GetLayout, which takes its thumb from GetThumbRect,
 * so both work on the same rectangles. Scroll information stays in the system control and is read
 * afresh for a layout; during a drag m_nPressedPart is kThumb and m_rectThumb replaces the
 * computed thumb.
 */
#include "ui/controls/CDovoScrollBar.h"

#include <algorithm>

#include "ui/foundation/CDovoMemDC.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// The system never makes a thumb shorter than this either.
constexpr int kMinThumbLength = 8;
// A channel this short or shorter has no room for a thumb.
constexpr int kMinChannelLength = 4;

int LengthAlong(const CRect& rect, BOOL bHorz) { return bHorz ? rect.Width() : rect.Height(); }

// A failed query gives a zero range and a zero page, which IsDrawnDisabled reports as a disabled
// bar.
SCROLLINFO QueryScrollInfo(HWND hWnd, UINT nMask) {
  SCROLLINFO info = {};
  info.cbSize = sizeof(info);
  info.fMask = nMask;
  if (!::GetScrollInfo(hWnd, SB_CTL, &info)) {
    info = SCROLLINFO{};
    info.cbSize = sizeof(info);
  }
  return info;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDovoScrollBar, CScrollBar)
ON_WM_CREATE()
ON_WM_PAINT()
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONUP()
ON_WM_MOUSEMOVE()
ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
ON_WM_CANCELMODE()
ON_WM_TIMER()
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLAERO, OnSetControlAero)
END_MESSAGE_MAP()

void CDovoScrollBar::SetColors(const ScrollBarColors& colors, BOOL bRedraw) {
  if (colors.m_clrBackground == static_cast<COLORREF>(-1)) return;
  m_Colors = colors;
  m_nVisualStyle = kOwnColors;
  PrepareColors();
  if (bRedraw && GetSafeHwnd() != nullptr) RedrawNow();
}

// WindowProc asks this anew for every message, so a change of look or style takes effect at once,
// and no code may assume that the answer stays the same between two messages.
BOOL CDovoScrollBar::IsDrawnBySystem() const {
  if (m_nVisualStyle == kSystem) return TRUE;
  return m_nVisualStyle != kOwnColors && !CDovoVisualManager::GetInstance()->IsOwnerDrawScrollBar();
}

BOOL CDovoScrollBar::IsCustomHandling() const { return !IsDrawnBySystem(); }

int CDovoScrollBar::GetArrowMetric(BOOL bHorz) const { return ::GetSystemMetrics(bHorz ? SM_CXHSCROLL : SM_CYVSCROLL); }

// Scales page and position to pixels in the channel. With a client length of 194, arrows of 17,
// range 0 to 99, page 10 and position 45, the channel is 160, the thumb 160 * 10 / 100 = 16, the
// travel 144 and the last position 90, so the thumb starts at 17 + 144 * 45 / 90 = 89 and ends at
// 105. An empty rectangle means no thumb.
CRect CDovoScrollBar::GetThumbRect(const CRect& rectClient, BOOL bHorz) const {
  // A dragged thumb follows the mouse and not the stored position, which the parent may not have
  // updated yet.
  if (m_nPressedPart == kThumb) return m_rectThumb;
  if (!IsWindowEnabled() || (m_nArrowsState & ESB_DISABLE_BOTH) == ESB_DISABLE_BOTH) return CRect();
  const int arrow = GetArrowMetric(bHorz);
  const int channelLength = LengthAlong(rectClient, bHorz) - 2 * arrow;
  if (channelLength <= kMinChannelLength) return CRect();

  const SCROLLINFO info = QueryScrollInfo(GetSafeHwnd(), SIF_RANGE | SIF_PAGE | SIF_POS);
  int thumbLength = arrow;
  if (info.nPage != 0) {
    // The range includes both ends, hence the + 1; MulDiv keeps the product in 64 bits, so it does
    // not overflow.
    thumbLength =
        std::max(::MulDiv(channelLength, static_cast<int>(info.nPage), info.nMax - info.nMin + 1), kMinThumbLength);
  }
  if (thumbLength <= 0 || thumbLength > channelLength) return CRect();

  const int travel = channelLength - thumbLength;
  const int lastPos = info.nMax - (static_cast<int>(info.nPage) - 1);
  int offset = arrow;
  // When one page covers the whole range there is nothing to scroll; the test also keeps the
  // divisor above zero, and the thumb stays against the first arrow.
  if (info.nMin < lastPos) offset += ::MulDiv(travel, info.nPos - info.nMin, lastPos - info.nMin);
  if (bHorz)
    return CRect(rectClient.left + offset, rectClient.top, rectClient.left + offset + thumbLength, rectClient.bottom);
  return CRect(rectClient.left, rectClient.top + offset, rectClient.right, rectClient.top + offset + thumbLength);
}

// A bar too short for two whole arrows splits its length between them.
CDovoScrollBar::Layout CDovoScrollBar::GetLayout(const CRect& rectClient, BOOL bHorz, BOOL bWithThumb) const {
  const int length = LengthAlong(rectClient, bHorz);
  int arrow = GetArrowMetric(bHorz);
  if (length < 2 * arrow) arrow = length / 2;
  Layout layout;
  layout.rectFirst = layout.rectSecond = layout.rectChannel = rectClient;
  if (bHorz) {
    layout.rectFirst.right = rectClient.left + arrow;
    layout.rectSecond.left = rectClient.right - arrow;
    layout.rectChannel.left = layout.rectFirst.right;
    layout.rectChannel.right = layout.rectSecond.left;
  } else {
    layout.rectFirst.bottom = rectClient.top + arrow;
    layout.rectSecond.top = rectClient.bottom - arrow;
    layout.rectChannel.top = layout.rectFirst.bottom;
    layout.rectChannel.bottom = layout.rectSecond.top;
  }
  if (!bWithThumb) return layout;
  const CRect thumb = GetThumbRect(rectClient, bHorz);
  const BOOL overlaps = bHorz ? (thumb.left < layout.rectFirst.right || thumb.right > layout.rectSecond.left)
                              : (thumb.top < layout.rectFirst.bottom || thumb.bottom > layout.rectSecond.top);
  if (!overlaps) layout.rectThumb = thumb;
  return layout;
}

// A bar without a range or a page, or with both arrows off, shows neither a
// thumb nor a channel to page through.
BOOL CDovoScrollBar::IsDrawnDisabled() const {
  if (!IsWindowEnabled() || (m_nArrowsState & ESB_DISABLE_BOTH) == ESB_DISABLE_BOTH) return TRUE;
  const SCROLLINFO info = QueryScrollInfo(GetSafeHwnd(), SIF_RANGE | SIF_PAGE);
  return info.nMax <= info.nMin || info.nPage == 0;
}

// Takes screen coordinates, so callers holding a client point convert it first. The arrows are
// tested before the thumb, and a bar without a thumb answers kChannelOnly, for which DoScroll
// sends nothing.
int CDovoScrollBar::HitTest(CPoint ptScreen) const {
  CPoint point = ptScreen;
  ScreenToClient(&point);
  CRect rectClient;
  GetClientRect(rectClient);
  if (!rectClient.PtInRect(point)) return kOutside;
  const BOOL horz = IsHorizontal();
  // What is drawn disabled takes no clicks on a thumb or channel either.
  const BOOL drawnDisabled = IsDrawnDisabled() && m_nPressedPart != kThumb;
  const Layout layout = GetLayout(rectClient, horz, !drawnDisabled);
  if (layout.rectFirst.PtInRect(point)) return kFirstArrow;
  if (layout.rectSecond.PtInRect(point)) return kSecondArrow;
  if (layout.rectThumb.IsRectEmpty()) return kChannelOnly;
  if (layout.rectThumb.PtInRect(point)) return kThumb;
  const BOOL before = horz ? point.x < layout.rectThumb.left : point.y < layout.rectThumb.top;
  return before ? kChannelBefore : kChannelAfter;
}

void CDovoScrollBar::SendScroll(UINT nCode, int nPos) {
  CWnd* pParent = GetParent();
  if (pParent == nullptr) return;
  // The position travels in 16 bits, so 70000 arrives as 4464; during a drag the full value can be
  // read with SIF_TRACKPOS, which WindowProc fills in.
  pParent->SendMessage(IsHorizontal() ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(nCode, nPos),
                       reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

void CDovoScrollBar::SetHotPart(int nPart) {
  m_nHotPart = nPart;
  m_bHot = nPart != kOutside;
}

// RDW_UPDATENOW paints before the call returns, so a new state is on screen before the caller goes
// on to send scroll messages.
void CDovoScrollBar::RedrawNow() { RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }

BOOL CDovoScrollBar::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_MOUSEMOVE && pMsg->hwnd == GetSafeHwnd() && m_nPressedPart != kOutside &&
      IsCustomHandling()) {
    // Under capture the mouse may be left of or above the bar, so the coordinate words are read as
    // signed: 0xFFFB is -5, not 65531.
    TrackMouse(static_cast<UINT>(pMsg->wParam),
               CPoint(static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam))));
    return TRUE;
  }
  return CScrollBar::PreTranslateMessage(pMsg);
}

// The system control paints as soon as its information changes; it is kept
// from painting, and the bar repaints itself when what it shows changed.
LRESULT CDovoScrollBar::SetScrollQuietly(UINT message, WPARAM wParam, LPARAM lParam) {
  const SCROLLINFO current = QueryScrollInfo(GetSafeHwnd(), SIF_ALL);
  BOOL redraw = FALSE;
  switch (message) {
    case SBM_SETPOS:
      redraw = wParam == 1 && static_cast<int>(lParam) != current.nPos;
      break;
    case SBM_SETRANGEREDRAW:
      redraw = static_cast<int>(wParam) != current.nMin || static_cast<int>(lParam) != current.nMax;
      break;
    case SBM_SETSCROLLINFO: {
      const auto* info = reinterpret_cast<const SCROLLINFO*>(lParam);
      // Only members named in fMask hold new values, so the others are not compared.
      redraw = wParam == 1 && info != nullptr &&
               (((info->fMask & SIF_PAGE) != 0 && info->nPage != current.nPage) ||
                ((info->fMask & SIF_POS) != 0 && info->nPos != current.nPos) ||
                ((info->fMask & SIF_RANGE) != 0 && (info->nMin != current.nMin || info->nMax != current.nMax)) ||
                ((info->fMask & SIF_TRACKPOS) != 0 && info->nTrackPos != current.nTrackPos));
      break;
    }
    default:
      break;
  }
  // WM_SETREDRAW TRUE shows a window, so a hidden bar is left as it is.
  const BOOL visible = IsWindowVisible();
  if (visible) CScrollBar::WindowProc(WM_SETREDRAW, FALSE, 0);
  const LRESULT result = CScrollBar::WindowProc(message, wParam, lParam);
  if (visible) CScrollBar::WindowProc(WM_SETREDRAW, TRUE, 0);
  if (redraw) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  return result;
}

LRESULT CDovoScrollBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!IsCustomHandling()) return CScrollBar::WindowProc(message, wParam, lParam);
  switch (message) {
    case SBM_SETPOS:
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW:
    case SBM_SETSCROLLINFO:
      // A dragged thumb is drawn from m_rectThumb, so the change cannot move it and goes straight
      // to the control.
      if (m_nPressedPart != kThumb) return SetScrollQuietly(message, wParam, lParam);
      break;
    case SBM_ENABLE_ARROWS: {
      const LRESULT result = CScrollBar::WindowProc(message, wParam, lParam);
      if (wParam != m_nArrowsState && result != 0) {
        m_nArrowsState = static_cast<UINT>(wParam);
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
      }
      return result;
    }
    case SBM_GETSCROLLINFO: {
      const LRESULT result = CScrollBar::WindowProc(message, wParam, lParam);
      auto* info = reinterpret_cast<SCROLLINFO*>(lParam);
      // The system control is not tracking this drag, so its own track position is replaced by the
      // one from DragThumb.
      if (m_nPressedPart == kThumb && result != 0 && info != nullptr && (info->fMask & SIF_TRACKPOS) != 0) {
        info->nTrackPos = m_nTrackPos;
      }
      return result;
    }
    default:
      break;
  }
  return CScrollBar::WindowProc(message, wParam, lParam);
}

void CDovoScrollBar::PostNcDestroy() {
  CScrollBar::PostNcDestroy();
  // Must stay last: no member may be touched afterwards, and the flag is only for objects made
  // with new.
  if (m_bAutoDelete) delete this;
}

int CDovoScrollBar::OnCreate(LPCREATESTRUCT /*lpCreateStruct*/) { return Default() == -1 ? -1 : 0; }

void CDovoScrollBar::OnPaint() {
  if (!IsCustomHandling()) {
    Default();
    return;
  }
  CPaintDC dc(this);
  // Declared after dc, so it is destroyed first, while the paint DC still exists.
  CDovoMemDC memDC(dc, this);
  DoPaint(&memDC.GetDrawDC());
}

LRESULT CDovoScrollBar::OnPrintClient(WPARAM wParam, LPARAM lParam) {
  if ((lParam & PRF_CLIENT) == 0) return 0;
  if (!IsCustomHandling()) return Default();
  DoPaint(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
  return 0;
}

BOOL CDovoScrollBar::OnEraseBkgnd(CDC* /*pDC*/) {
  if (!IsCustomHandling()) return static_cast<BOOL>(Default());
  // Claims the background as erased; DoPaint covers arrows, channel and thumb itself, and an erase
  // in between could flicker.
  return TRUE;
}

void CDovoScrollBar::OnRButtonUp(UINT /*nFlags*/, CPoint /*point*/) {
  if (!IsCustomHandling()) Default();
}

LRESULT CDovoScrollBar::OnMouseLeave(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  if (!IsCustomHandling()) return Default();
  if (m_bTracked) {
    // Windows drops the tracking request once it has reported the leave, so clearing the flag lets
    // TrackMouse ask again.
    m_bTracked = FALSE;
    SetHotPart(kOutside);
    RedrawNow();
  }
  return 0;
}

LRESULT CDovoScrollBar::OnSetControlAero(WPARAM wParam, LPARAM /*lParam*/) {
  m_bOnGlass = static_cast<BOOL>(wParam);
  return 0;
}
