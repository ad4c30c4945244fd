/*
 * Routes a window's scroll bar calls to one of two places: the CScrollBar that GetScrollBarCtrl
 * returns for the bar or, when it returns null, the window's own standard bar through Win32. The
 * base GetScrollBarCtrl returns null, so a plain window uses its standard bars. SB_BOTH is split
 * into two calls only where a bar is shown or enabled; the position, range and info methods pass
 * nBar on as it is.
 */
#include "platform/mfc/CScrollBar.h"
#include "platform/mfc/CWnd.h"

CScrollBar* CWnd::GetScrollBarCtrl(int) const { return nullptr; }

int CWnd::GetScrollPos(int nBar) const {
  if (CScrollBar* pBar = GetScrollBarCtrl(nBar)) return pBar->GetScrollPos();
  return ::GetScrollPos(m_hWnd, nBar);
}

int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw) {
  if (CScrollBar* pBar = GetScrollBarCtrl(nBar)) return pBar->SetScrollPos(nPos, bRedraw);
  return ::SetScrollPos(m_hWnd, nBar, nPos, bRedraw);
}

void CWnd::GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const {
  if (CScrollBar* pBar = GetScrollBarCtrl(nBar))
    pBar->GetScrollRange(lpMinPos, lpMaxPos);
  else
    ::GetScrollRange(m_hWnd, nBar, lpMinPos, lpMaxPos);
}

void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw) {
  if (CScrollBar* pBar = GetScrollBarCtrl(nBar))
    pBar->SetScrollRange(nMinPos, nMaxPos, bRedraw);
  else
    ::SetScrollRange(m_hWnd, nBar, nMinPos, nMaxPos, bRedraw);
}

void CWnd::ShowScrollBar(UINT nBar, BOOL bShow) {
  // Both bars may be answered by two controls, or by one and the window.
  if (nBar == SB_BOTH) {
    ShowScrollBar(SB_HORZ, bShow);
    ShowScrollBar(SB_VERT, bShow);
  } else if (CScrollBar* pBar = GetScrollBarCtrl(static_cast<int>(nBar))) {
    pBar->ShowScrollBar(bShow);
  } else {
    ::ShowScrollBar(m_hWnd, static_cast<int>(nBar), bShow);
  }
}

// Without a control the standard bar is shown or hidden, not greyed.
void CWnd::EnableScrollBarCtrl(int nBar, BOOL bEnable) {
  if (nBar == SB_BOTH) {
    EnableScrollBarCtrl(SB_HORZ, bEnable);
    EnableScrollBarCtrl(SB_VERT, bEnable);
  } else if (CScrollBar* pBar = GetScrollBarCtrl(nBar)) {
    pBar->EnableWindow(bEnable);
  } else {
    ::ShowScrollBar(m_hWnd, nBar, bEnable);
  }
}

BOOL CWnd::EnableScrollBar(int nSBFlags, UINT nArrowFlags) {
  if (nSBFlags == SB_BOTH) {
    // Both calls run before the results are joined; a direct || would skip the vertical bar once
    // the horizontal one succeeded.
    const BOOL bHorz = EnableScrollBar(SB_HORZ, nArrowFlags);
    const BOOL bVert = EnableScrollBar(SB_VERT, nArrowFlags);
    return bHorz || bVert;
  }
  if (CScrollBar* pBar = GetScrollBarCtrl(nSBFlags)) return pBar->EnableScrollBar(nArrowFlags);
  return ::EnableScrollBar(m_hWnd, nSBFlags, nArrowFlags);
}

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask) const {
  if (CScrollBar* pBar = GetScrollBarCtrl(nBar)) return pBar->GetScrollInfo(lpScrollInfo, nMask);
  // The caller's size and mask are overwritten; nMask alone selects the fields.
  lpScrollInfo->cbSize = sizeof(SCROLLINFO);
  lpScrollInfo->fMask = nMask;
  return ::GetScrollInfo(m_hWnd, nBar, lpScrollInfo);
}

BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw) {
  if (CScrollBar* pBar = GetScrollBarCtrl(nBar)) return pBar->SetScrollInfo(lpScrollInfo, bRedraw);
  // Only the size is filled in: fMask must come set from the caller.
  lpScrollInfo->cbSize = sizeof(SCROLLINFO);
  ::SetScrollInfo(m_hWnd, nBar, lpScrollInfo, bRedraw);
  // Win32 returns the thumb position here, where 0 is no failure, so it is dropped.
  return TRUE;
}

int CWnd::GetScrollLimit(int nBar) const {
  SCROLLINFO info = {};
  if (!GetScrollInfo(nBar, &info, SIF_RANGE | SIF_PAGE)) return 0;
  // The last page covers nPage positions including its first: range 0 to 99 with page 10 gives 99
  // - 9 = 90. Page 0 gives nMax.
  const int nPage = info.nPage > 0 ? static_cast<int>(info.nPage) - 1 : 0;
  return info.nMax - nPage;
}
