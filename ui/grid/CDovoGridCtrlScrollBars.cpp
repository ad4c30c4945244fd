#include <algorithm>
#include <cstdlib>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridScrollBarPicture.h"

namespace {

// End-edit reasons of a scroll: a vertical one keeps the value, a
// horizontal one drops it.
const DWORD kEndVertScroll = 0x40004;
const DWORD kEndHorzScroll = 0x40002;

// A thumb code from the bar takes the bar's track position, which is not cut
// to 16 bits; one the grid sends itself (the wheel) carries its own.
int ScrollCodePosition(const CWnd& grid, int bar, UINT code, UINT position, const CScrollBar* from) {
  if (from == nullptr || (code != SB_THUMBTRACK && code != SB_THUMBPOSITION)) return static_cast<int>(position);
  SCROLLINFO info = {sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
  return grid.GetScrollInfo(bar, &info, SIF_TRACKPOS) ? info.nTrackPos : static_cast<int>(position);
}

// The position a scroll code asks for; false for codes that do nothing.
bool TargetPosition(UINT code, int current, int line, int page, int total, int thumb, int& target) {
  switch (code) {
    case SB_LINEUP:
      target = current - line;
      return true;
    case SB_LINEDOWN:
      target = current + line;
      return true;
    case SB_PAGEUP:
      target = current - page;
      return true;
    case SB_PAGEDOWN:
      target = current + page;
      return true;
    case SB_TOP:
      target = 0;
      return true;
    case SB_BOTTOM:
      target = total;
      return true;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      target = thumb;
      return true;
    default:
      return false;
  }
}

// A step of the area's height or more uncovers all of it: there is nothing
// to move, and invalidating it costs one system call where the scroll
// costs several.
void MoveAreaPixels(CWnd& wnd, int dy, const CRect& area) {
  if (std::abs(dy) >= area.Height()) {
    wnd.InvalidateRect(area);
  } else {
    wnd.ScrollWindow(0, dy, area, area);
  }
}

}  // namespace

CScrollBar* CDovoGridCtrl::GetScrollBarCtrl(int bar) const {
  if (bar == SB_HORZ && m_wndHorzScrollBar.GetSafeHwnd() != nullptr)
    return const_cast<CDovoScrollBar*>(&m_wndHorzScrollBar);
  if (bar == SB_VERT && m_wndVertScrollBar.GetSafeHwnd() != nullptr)
    return const_cast<CDovoScrollBar*>(&m_wndVertScrollBar);
  return nullptr;
}

// As the bar counts it: a page of n shows positions up to n - 1 past the
// last one, and a bar without a page stops at its range's end.
int CDovoGridCtrl::LastScrollPosition(int total, int page) { return total - std::max(page - 1, 0); }

int CDovoGridCtrl::ClampVertPosition(int position, int page) const {
  position = std::max(0, std::min(position, LastScrollPosition(m_nVertScrollTotal, page)));
  // Virtual rows are placed by index: the list starts on a row boundary.
  if (m_bVirtualMode && m_nRowHeight > 0 && position % m_nRowHeight != 0) {
    position -= position % m_nRowHeight;
    if (position + m_nVertScrollPage < m_nVertScrollTotal) position += m_nRowHeight;
  }
  return position;
}

void CDovoGridCtrl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  if (m_nDragColumn >= 0 || m_bTracking || m_bSelecting) return;
  // An in-place spin of a cell talks to the grid too.
  if (pScrollBar != nullptr && pScrollBar->GetSafeHwnd() != m_wndVertScrollBar.GetSafeHwnd()) return;
  ScrollVertByCode(nSBCode, nPos, pScrollBar, GridScrollBarPicture(m_wndVertScrollBar));
}

void CDovoGridCtrl::ScrollVertByCode(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar,
                                     const GridScrollBarPicture& shown) {
  SetEndEditReason(kEndVertScroll);
  EndEditItem(TRUE);
  const int thumb = ScrollCodePosition(*this, SB_VERT, nSBCode, nPos, pScrollBar);
  int page = m_nVertScrollPage;
  if (m_bVirtualMode && m_nRowHeight > 0) page = std::max(1, page / m_nRowHeight) * m_nRowHeight;
  int target = 0;
  if (!TargetPosition(nSBCode, m_nVertScrollOffset, m_nRowHeight, page, m_nVertScrollTotal, thumb, target)) return;
  ScrollVertTo(ClampVertPosition(target, page), shown);
}

void CDovoGridCtrl::ScrollVertTo(int position, const GridScrollBarPicture& shown) {
  const int old = m_nVertScrollOffset;
  if (position == old) return;
  OnVScrollChanging(position, old);
  m_nVertScrollOffset = position;
  // Most steps through a long list leave the thumb where it is drawn.
  SetScrollPos(SB_VERT, position, FALSE);
  if (shown.Changed()) m_wndVertScrollBar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  ShiftRows(0, old - position);
  OnAfterRowsPositioned();
  m_rectSelBorder = GetSelectionBorderRect();
  MoveAreaPixels(*this, old - position, m_rectList);
  if (!m_rectRowHeader.IsRectEmpty()) MoveAreaPixels(*this, old - position, m_rectRowHeader);
  if (CDovoGridRow* row = GetCurSel()) row->RepositionButtons();
  OnVScrollChanged(position, old);
  if (!m_bHoldScrollPaint) UpdateWindow();
}

void CDovoGridCtrl::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  if (m_nDragColumn >= 0 || m_bTracking || m_bSelecting) return;
  ScrollHorzByCode(nSBCode, nPos, pScrollBar, GridScrollBarPicture(m_wndHorzScrollBar));
}

void CDovoGridCtrl::ScrollHorzByCode(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar,
                                     const GridScrollBarPicture& shown) {
  SetEndEditReason(kEndHorzScroll);
  EndEditItem(FALSE);
  const int thumb = ScrollCodePosition(*this, SB_HORZ, nSBCode, nPos, pScrollBar);
  const int line = std::max(1, m_nBaseRowHeight);
  int target = 0;
  if (!TargetPosition(nSBCode, m_nHorzScrollOffset, line, m_nHorzScrollPage, m_nHorzScrollTotal, thumb, target)) {
    return;
  }
  ScrollHorzTo(std::max(0, std::min(target, m_nHorzScrollTotal - m_nHorzScrollPage + 1)), shown);
}

void CDovoGridCtrl::ScrollHorzTo(int position, const GridScrollBarPicture& shown) {
  const int old = m_nHorzScrollOffset;
  if (position == old) return;
  OnHScrollChanging(position, old);
  m_nHorzScrollOffset = position;
  SetScrollPos(SB_HORZ, position, FALSE);
  if (shown.Changed()) m_wndHorzScrollBar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  const int dx = old - position;
  // Frozen columns stay where they are.
  CRect clip = m_rectList;
  clip.left = std::min(clip.right, clip.left + m_Columns.GetFrozenWidth());
  ShiftRows(dx, 0);
  OnAfterRowsPositioned();
  m_rectSelBorder = GetSelectionBorderRect();
  if (m_bFixedGroupRows) {
    InvalidateRect(m_rectList);
  } else {
    ScrollWindow(dx, 0, m_rectList, clip);
  }
  OnHScrollChanged(position, old);
  const UINT redrawNow = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;
  if (!m_rectHeader.IsRectEmpty()) RedrawWindow(m_rectHeader, nullptr, redrawNow);
  if (m_nListTopMargin > 0) RedrawWindow(GetListTopMarginRect(), nullptr, redrawNow);
  if (m_nListBottomMargin > 0) RedrawWindow(GetListBottomMarginRect(), nullptr, redrawNow);
  if (!m_rectFilterBar.IsRectEmpty()) RedrawWindow(m_rectFilterBar, nullptr, redrawNow);
  RepositionFilterBar();
}
