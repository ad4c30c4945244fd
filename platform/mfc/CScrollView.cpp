/*
 * Scrolls a document that is larger than its window. SetScrollSizes converts the logical sizes to
 * pixels once, and UpdateBars turns them into scroll bar ranges, again after a resize. The
 * position lives in the window's scroll bars, in pixels, and the object keeps no copy of it.
 * Scroll messages pass through OnScroll and ScrollDelta to OnScrollBy, which limits the target and
 * moves the window, while OnPrepareDC shifts the drawing by the same position.
 */
#include "platform/mfc/CScrollView.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "platform/mfc/CDC.h"

IMPLEMENT_DYNAMIC(CScrollView, CView)

const SIZE CScrollView::sizeDefault = {0, 0};

BEGIN_MESSAGE_MAP(CScrollView, CView)
ON_WM_SIZE()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
END_MESSAGE_MAP()

namespace {

// Logical sizes of a mapping mode in pixels of the screen.
CSize ToDevice(int nMapMode, SIZE size) {
  HDC hDC = ::GetDC(nullptr);
  ::SetMapMode(hDC, nMapMode);
  POINT point = {size.cx, size.cy};
  ::LPtoDP(hDC, &point, 1);
  ::ReleaseDC(nullptr, hDC);
  // In the metric and English modes y points up, so a positive height converts to a negative pixel
  // count; only the magnitude matters here.
  return CSize(std::abs(point.x), std::abs(point.y));
}

}  // namespace

CScrollView::CScrollView() : m_nMapMode(MM_TEXT) {}

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine) {
  m_nMapMode = nMapMode;
  m_totalLog = sizeTotal;
  m_totalDev = ToDevice(nMapMode, sizeTotal);
  m_pageDev = ToDevice(nMapMode, sizePage);
  m_lineDev = ToDevice(nMapMode, sizeLine);
  // Zero, as in sizeDefault, asks for a default: a total of 2000 pixels gives a page of 200 and a
  // line of 20.
  if (m_pageDev.cx == 0) m_pageDev.cx = m_totalDev.cx / 10;
  if (m_pageDev.cy == 0) m_pageDev.cy = m_totalDev.cy / 10;
  if (m_lineDev.cx == 0) m_lineDev.cx = m_pageDev.cx / 10;
  if (m_lineDev.cy == 0) m_lineDev.cy = m_pageDev.cy / 10;
  // Without a window the sizes are only stored, and OnSize sets up the bars later.
  if (m_hWnd != nullptr) {
    UpdateBars();
    Invalidate();
  }
}

void CScrollView::GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const {
  nMapMode = m_nMapMode;
  sizeTotal = m_totalDev;
  sizePage = m_pageDev;
  sizeLine = m_lineDev;
}

CPoint CScrollView::GetDeviceScrollPosition() const {
  return CPoint(::GetScrollPos(m_hWnd, SB_HORZ), ::GetScrollPos(m_hWnd, SB_VERT));
}

CPoint CScrollView::GetScrollPosition() const {
  POINT point = GetDeviceScrollPosition();
  HDC hDC = ::GetDC(nullptr);
  ::SetMapMode(hDC, m_nMapMode);
  ::DPtoLP(hDC, &point, 1);
  ::ReleaseDC(nullptr, hDC);
  return point;
}

void CScrollView::ScrollToPosition(POINT pt) {
  HDC hDC = ::GetDC(nullptr);
  ::SetMapMode(hDC, m_nMapMode);
  ::LPtoDP(hDC, &pt, 1);
  ::ReleaseDC(nullptr, hDC);
  // OnScrollBy takes a distance, so the target, now in pixels, is made relative to the current
  // position.
  const CPoint current = GetDeviceScrollPosition();
  OnScrollBy(CSize(pt.x - current.x, pt.y - current.y));
}

void CScrollView::UpdateBars() {
  // Showing one bar narrows the client area, which may call for the other.
  for (int pass = 0; pass < 2; ++pass) {
    CRect client;
    GetClientRect(&client);
    const int bars[] = {SB_HORZ, SB_VERT};
    const int totals[] = {m_totalDev.cx, m_totalDev.cy};
    const int views[] = {client.Width(), client.Height()};
    for (int i = 0; i < 2; ++i) {
      SCROLLINFO info = {};
      info.cbSize = sizeof(info);
      info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
      info.nMin = 0;
      const bool bNeeded = totals[i] > views[i];
      // A bar with a page stops at nMax - nPage + 1: a total of 1000 in a view of 300 gives nMax
      // 999 and a last position of 700.
      info.nMax = bNeeded ? totals[i] - 1 : 0;
      info.nPage = bNeeded ? static_cast<UINT>(views[i]) : 0;
      // The old position may lie past the new end: at 700 of 1000, a view growing from 300 to 400
      // pulls it back to 600.
      info.nPos = bNeeded ? std::min(::GetScrollPos(m_hWnd, bars[i]), totals[i] - views[i]) : 0;
      ::SetScrollInfo(m_hWnd, bars[i], &info, TRUE);
      ::ShowScrollBar(m_hWnd, bars[i], bNeeded);
    }
  }
}

void CScrollView::OnSize(UINT nType, int cx, int cy) {
  CView::OnSize(nType, cx, cy);
  UpdateBars();
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
  CView::OnPrepareDC(pDC, pInfo);
  pDC->SetMapMode(m_nMapMode);
  // On paper the whole document is printed; on screen the visible part.
  if (!pDC->IsPrinting()) {
    const CPoint position = GetDeviceScrollPosition();
    pDC->SetViewportOrg(-position.x, -position.y);
  }
}

int CScrollView::ScrollDelta(UINT nCode, int nBar, UINT nPos, int nPage, int nLine) const {
  const int current = ::GetScrollPos(m_hWnd, nBar);
  switch (nCode) {
    case SB_TOP:
      return -current;
    case SB_BOTTOM:
      // Far enough to reach the end, where OnScrollBy stops it, yet halved so that adding the
      // current position does not overflow.
      return INT_MAX / 2;
    case SB_LINEUP:
      return -nLine;
    case SB_LINEDOWN:
      return nLine;
    case SB_PAGEUP:
      return -nPage;
    case SB_PAGEDOWN:
      return nPage;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      // The 16-bit position of the message is not enough for long documents.
      SCROLLINFO info = {};
      info.cbSize = sizeof(info);
      info.fMask = SIF_TRACKPOS;
      if (::GetScrollInfo(m_hWnd, nBar, &info)) return info.nTrackPos - current;
      return static_cast<int>(nPos) - current;
    }
    // Other codes, such as SB_ENDSCROLL, move nothing.
    default:
      return 0;
  }
}

BOOL CScrollView::OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll) {
  CSize delta(0, 0);
  if (LOBYTE(nScrollCode) != 0xFF)
    delta.cx = ScrollDelta(LOBYTE(nScrollCode), SB_HORZ, nPos, m_pageDev.cx, m_lineDev.cx);
  if (HIBYTE(nScrollCode) != 0xFF)
    delta.cy = ScrollDelta(HIBYTE(nScrollCode), SB_VERT, nPos, m_pageDev.cy, m_lineDev.cy);
  return OnScrollBy(delta, bDoScroll);
}

// Returns whether the position changes once it is held within the limits; with bDoScroll FALSE it
// only answers and moves nothing.
BOOL CScrollView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll) {
  const CPoint current = GetDeviceScrollPosition();
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  const CPoint target(std::clamp(static_cast<int>(current.x + sizeScroll.cx), 0, std::max(GetScrollLimit(SB_HORZ), 0)),
                      std::clamp(static_cast<int>(current.y + sizeScroll.cy), 0, std::max(GetScrollLimit(SB_VERT), 0)));
  if (target == current) return FALSE;
  if (bDoScroll) {
    // The contents move against the position: going from 100 to 150 shifts them by -50.
    ScrollWindow(current.x - target.x, current.y - target.y);
    if (target.x != current.x) SetScrollPos(SB_HORZ, target.x);
    if (target.y != current.y) SetScrollPos(SB_VERT, target.y);
  }
  return TRUE;
}

void CScrollView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  // A scroll bar control in the view is its own business.
  if (pScrollBar != nullptr) return;
  OnScroll(MAKEWORD(nSBCode, 0xFF), nPos);
}

void CScrollView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  if (pScrollBar != nullptr) return;
  OnScroll(MAKEWORD(0xFF, nSBCode), nPos);
}
