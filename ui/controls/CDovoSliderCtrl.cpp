/*
 * Paints a trackbar through the current look and follows the pointer to know whether the thumb is
 * hot or pressed. WM_PAINT and WM_PRINTCLIENT meet in OnDraw, which takes the channel, thumb and
 * tick geometry from the platform control and hands each part to the visual manager; without the
 * look's style both messages go to Default. The mouse handlers set the thumb flags and still pass
 * the message on, so dragging and the value stay with the platform. The flags take effect at the
 * next OnDraw, so a visible change is followed by RedrawNow.
 */
#include "ui/controls/CDovoSliderCtrl.h"

#include <algorithm>
#include <cmath>

#include "ui/controls/CDovoDrawOnGlass.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/DovoTrackMouseLeave.h"

BEGIN_MESSAGE_MAP(CDovoSliderCtrl, CDovoLookFlagsCtrl<CSliderCtrl>)
ON_WM_PAINT()
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
ON_WM_ERASEBKGND()
ON_WM_MOUSEMOVE()
ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_CANCELMODE()
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLVMMODE, OnSetControlVMMode)
END_MESSAGE_MAP()

void CDovoSliderCtrl::GetOrientedChannelRect(CRect& rect) const {
  GetChannelRect(rect);
  // Swaps the axes of a channel that is wider than high: (8, 10, 108, 14) becomes (10, 8, 14,
  // 108). The callers measure a vertical slider from top to bottom and would otherwise get the
  // channel's thickness as its length.
  if (IsVertical() && rect.Width() > rect.Height()) rect.SetRect(rect.top, rect.left, rect.bottom, rect.right);
}

// Widens a pixel span to the ticks around it, relying on GetTicPos rising with the index. With
// ticks at 20, 40 and 60, a span of 30 to 50 becomes 21 to 60: first moves to the pixel after the
// tick before it, last to the first tick beyond it. Without a tick beyond last, last stays as
// computed.
void CDovoSliderCtrl::SnapSelectionToTicks(int& first, int& last) const {
  const int count = static_cast<int>(GetNumTics());
  BOOL firstSettled = FALSE;
  int previous = -1;
  for (int i = 0; i < count; ++i) {
    const int position = GetTicPos(i);
    // A tick without a position is skipped before it can reach previous, so a first that lies
    // ahead of the known ticks is left alone.
    if (position < 0) continue;
    if (!firstSettled && position >= first) {
      if (position > first && previous >= 0) first = previous + 1;
      firstSettled = TRUE;
    }
    if (position > last) {
      last = position;
      return;
    }
    previous = position;
  }
}

void CDovoSliderCtrl::GetSelectionRect(CRect& rect) const {
  rect.SetRectEmpty();
  const int rangeMin = GetRangeMin(), rangeMax = GetRangeMax();
  // An empty range must stop here, since the ratio below divides by rangeMax - rangeMin.
  if ((GetStyle() & TBS_ENABLESELRANGE) == 0 || rangeMin >= rangeMax) return;
  const int start = std::max(rangeMin, std::min(static_cast<int>(SendMessage(TBM_GETSELSTART)), rangeMax));
  const int end = std::max(rangeMin, std::min(static_cast<int>(SendMessage(TBM_GETSELEND)), rangeMax));
  if (start >= end) return;

  const BOOL vertical = IsVertical();
  CRect channel, thumb;
  GetOrientedChannelRect(channel);
  // A CRect starts out empty, so with TBS_NOTHUMB half is 0 and the range spreads over the whole
  // channel.
  if ((GetStyle() & TBS_NOTHUMB) == 0) GetThumbRect(thumb);
  const int half = (vertical ? thumb.Height() : thumb.Width()) / 2;
  const int channelStart = vertical ? channel.top : channel.left;
  // In floating point: the span of a full int range does not fit an int.
  const double ratio = static_cast<double>((vertical ? channel.Height() : channel.Width()) - half) /
                       (static_cast<double>(rangeMax) - rangeMin);
  // The start carries half a thumb and the end does not, because the ratio already leaves that
  // half out of the length. For a channel at 10 that is 210 long, half 10 and range 0 to 100, the
  // ratio is 2: a start of 25 lands on 10 + 60 = 70, an end of 75 on 10 + 150 = 160. The full
  // range gives 20 to 210, half a thumb inside the channel at both ends.
  int first = channelStart + static_cast<int>(std::trunc((static_cast<double>(start) - rangeMin) * ratio + 0.5 + half));
  int last = channelStart + static_cast<int>(std::trunc((static_cast<double>(end) - rangeMin) * ratio + 0.5));
  SnapSelectionToTicks(first, last);
  if (vertical) {
    // One pixel is taken off both long sides, so the selection lies within the channel's edges.
    rect.SetRect(channel.left + 1, first, channel.right - 1, last);
  } else {
    rect.SetRect(first, channel.top + 1, last, channel.bottom - 1);
  }
}

void CDovoSliderCtrl::DrawTicks(CDC* pDC, const CRect& channel, const CRect& thumb, BOOL bLeftTop, BOOL bRightBottom) {
  const BOOL vertical = IsVertical();
  const int extent = vertical ? thumb.Height() : thumb.Width();
  // Tick length follows the thumb: an extent of 21 gives 7, and small thumbs still get 3 pixels.
  const int length = std::max(3, extent / 3);
  const int count = static_cast<int>(GetNumTics());
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  for (int i = 0; i < count; ++i) {
    int position = GetTicPos(i);
    // The platform keeps no position for the ticks at the two ends.
    if (position < 0 && i == count - 2) position = (vertical ? channel.top : channel.left) + extent / 2;
    // GetNumTics counts the two end ticks as well, so the last two indexes stand for them: of 5
    // ticks, 0 to 2 are the inner ones, 3 is the start and 4 the end. Both are placed half a thumb
    // inside the channel, where the thumb's centre comes to rest.
    if (position < 0 && i == count - 1) position = (vertical ? channel.bottom : channel.right) - extent / 2 - 1;
    if (position < 0) continue;
    // Both rectangles start empty, and one that stays empty marks a side without ticks; the loop
    // below relies on that.
    CRect sides[2];
    if (bLeftTop) {
      sides[0] = vertical ? CRect(thumb.left - 1 - length, position, thumb.left - 1, position + 1)
                          : CRect(position, thumb.top - 1 - length, position + 1, thumb.top - 1);
    }
    if (bRightBottom) {
      sides[1] = vertical ? CRect(thumb.right + 1, position, thumb.right + 1 + length, position + 1)
                          : CRect(position, thumb.bottom + 1, position + 1, thumb.bottom + 1 + length);
    }
    for (int side = 0; side < 2; ++side) {
      if (!sides[side].IsRectEmpty()) look->OnDrawSliderTic(pDC, this, sides[side], vertical, side == 0, m_bOnGlass);
    }
  }
}

void CDovoSliderCtrl::DrawSelectionMarkers(CDC* pDC, const CRect& selection, const CRect& thumb, BOOL bLeftTop,
                                           BOOL bRightBottom) {
  const BOOL vertical = IsVertical();
  const int length = std::max(3, (vertical ? thumb.Height() : thumb.Width()) / 3);
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  const int edges[2] = {vertical ? selection.top : selection.left, vertical ? selection.bottom : selection.right};
  for (int marker = 0; marker < 2; ++marker) {
    const int at = edges[marker];
    CRect sides[2];
    if (vertical) {
      if (bLeftTop) sides[0].SetRect(thumb.left - 1 - length, at, thumb.left - 1, at + 1);
      if (bRightBottom) sides[1].SetRect(thumb.right + 1, at, thumb.right + 1 + length, at + 1);
    } else {
      // With length 7 and an edge at 100 this spans 95 to 102. The end marker is later shifted by
      // length to 102 to 109, so the two markers lie on opposite sides of their edges.
      if (bLeftTop) sides[0].SetRect(at - length / 2 - 2, thumb.top - 1 - length, at - 1 + length / 2, thumb.top - 1);
      if (bRightBottom) {
        sides[1].SetRect(at - length / 2 - 2, thumb.bottom + 1, at - 1 + length / 2, thumb.bottom + 1 + length);
      }
    }
    for (int side = 0; side < 2; ++side) {
      if (sides[side].IsRectEmpty()) continue;
      if (marker == 1) sides[side].OffsetRect(vertical ? 0 : length, vertical ? length : 0);
      look->OnDrawSliderPointer(pDC, this, sides[side], marker == 0, vertical, side == 0, m_bOnGlass);
    }
  }
}

// Paints from back to front into a buffer: background, channel, ticks, selection markers, thumb,
// focus frame. A changed order would let the ticks or markers cover the thumb.
void CDovoSliderCtrl::OnDraw(CDC* pDC) {
  CDovoMemDC memDC(*pDC, this);
  CDC* pDrawDC = &memDC.GetDrawDC();
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  if (!look->OnFillParentBarBackground(this, pDrawDC)) dovoGlobalData.DrawParentBackground(this, pDrawDC);

  const DWORD style = GetStyle();
  const BOOL vertical = IsVertical();
  const BOOL leftTop = (style & (TBS_BOTH | TBS_TOP)) != 0;
  // TBS_BOTTOM and TBS_RIGHT are 0, so that side can only be told by the absence of TBS_TOP, which
  // shares its value with TBS_LEFT.
  const BOOL rightBottom = (style & TBS_BOTH) != 0 || (style & TBS_TOP) == 0;
  const BOOL focused = GetFocus() == this;

  CRect channel;
  GetOrientedChannelRect(channel);
  CRect selection;
  GetSelectionRect(selection);
  CDovoDrawOnGlass glass(m_bOnGlass);
  look->OnDrawSliderChannel(pDrawDC, this, vertical, channel, m_bOnGlass);

  CRect thumb;
  // Fetched even with TBS_NOTHUMB, because ticks and markers are placed relative to this
  // rectangle.
  GetThumbRect(thumb);
  DrawTicks(pDrawDC, channel, thumb, leftTop, rightBottom);
  if (!selection.IsRectEmpty() && GetNumTics() > 1)
    DrawSelectionMarkers(pDrawDC, selection, thumb, leftTop, rightBottom);
  if ((style & TBS_NOTHUMB) == 0) {
    look->OnDrawSliderThumb(pDrawDC, this, thumb, m_bIsThumbHighlighted || focused, m_bIsThumbPressed,
                            !IsWindowEnabled(), vertical, leftTop, rightBottom, m_bOnGlass);
  }
  if (focused && m_bDrawFocus) {
    CRect client;
    GetClientRect(client);
    if (m_bOnGlass) {
      CDovoDrawManager(*pDrawDC).DrawFocusRect(client, RGB(127, 127, 127));
    } else {
      pDrawDC->DrawFocusRect(client);
    }
  }
}

// RDW_UPDATENOW paints before the call returns, so OnLButtonDown shows the pressed thumb before
// Default handles the click.
void CDovoSliderCtrl::RedrawNow() { RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }

void CDovoSliderCtrl::OnPaint() {
  if (!m_bVisualManagerStyle) {
    // Default has to run before a CPaintDC exists: BeginPaint validates the update region and
    // would leave the platform nothing to paint.
    Default();
    return;
  }
  CPaintDC dc(this);
  OnDraw(&dc);
}

LRESULT CDovoSliderCtrl::OnPrintClient(WPARAM wParam, LPARAM lParam) {
  if ((lParam & PRF_CLIENT) == 0) return 0;
  if (!m_bVisualManagerStyle) return Default();
  OnDraw(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
  return 0;
}

BOOL CDovoSliderCtrl::OnEraseBkgnd(CDC* /*pDC*/) {
  if (!m_bVisualManagerStyle) return static_cast<BOOL>(Default());
  // OnDraw fills the background in its buffer; erasing here as well would flicker.
  return TRUE;
}

void CDovoSliderCtrl::OnMouseMove(UINT /*nFlags*/, CPoint point) {
  if ((GetStyle() & TBS_NOTHUMB) != 0) {
    m_bIsThumbHighlighted = FALSE;
    Default();
    return;
  }
  const BOOL wasHot = m_bIsThumbHighlighted;
  CRect thumb;
  GetThumbRect(thumb);
  m_bIsThumbHighlighted = thumb.PtInRect(point);
  Default();
  // The repaint waits for Default, which may move a dragged thumb, so position and highlight
  // change together.
  if (wasHot != m_bIsThumbHighlighted) RedrawNow();
  if (!m_bTracked) {
    // TME_LEAVE reports once per request. The flag avoids asking again on each move, and
    // OnMouseLeave clears it so that the next entry asks anew.
    m_bTracked = TRUE;
    TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), HOVER_DEFAULT};
    TrackMouseLeave(&track);
  }
}

LRESULT CDovoSliderCtrl::OnMouseLeave(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  m_bTracked = FALSE;
  if (m_bIsThumbHighlighted) {
    m_bIsThumbHighlighted = FALSE;
    RedrawNow();
  }
  return 0;
}

void CDovoSliderCtrl::OnLButtonDown(UINT /*nFlags*/, CPoint point) {
  if ((GetStyle() & TBS_NOTHUMB) == 0) {
    CRect thumb;
    GetThumbRect(thumb);
    // A click on the channel beside the thumb leaves this FALSE, though Default still handles it.
    m_bIsThumbPressed = thumb.PtInRect(point);
    if (m_bIsThumbPressed) RedrawNow();
  }
  Default();
}

void CDovoSliderCtrl::OnLButtonUp(UINT /*nFlags*/, CPoint /*point*/) {
  if (m_bIsThumbPressed) {
    m_bIsThumbPressed = FALSE;
    RedrawNow();
  }
  Default();
}

void CDovoSliderCtrl::OnCancelMode() {
  Default();
  // A cancelled drag may never deliver its button-up, so both flags are dropped here.
  m_bIsThumbHighlighted = FALSE;
  m_bIsThumbPressed = FALSE;
  RedrawNow();
}

// The look and the platform paint the channel and thumb differently.
LRESULT CDovoSliderCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CDovoLookFlagsCtrl<CSliderCtrl>::OnSetControlVMMode(wParam, lParam);
  RedrawNow();
  return result;
}
