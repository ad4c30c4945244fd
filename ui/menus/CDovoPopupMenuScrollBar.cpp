/*
 * Scrolls the menu by a scroll bar and the mouse wheel, counted in rows rather than pixels.
 * UpdateScrollBar creates the bar on first use and later only moves it and sets its range. Wheel
 * and bar both end in OnVScroll, which limits the wanted row, moves the items and then the thumb,
 * so m_nFirstVisibleRow is the one record of the position.
 */
#include <algorithm>
#include <cstdlib>

#include "ui/menus/CDovoPopupMenu.h"

namespace {

const UINT kScrollBarId = 1;
// One notch of the wheel scrolls one row.
const int kWheelNotch = WHEEL_DELTA;

}  // namespace

int CDovoPopupMenu::GetLastScrollRow() {
  CDovoPopupMenuBar* bar = GetMenuBar();
  const int rowHeight = bar->GetRowHeight();
  const int count = bar->GetScrolledItemCount();
  if (count == 0 || rowHeight <= 0) return 0;
  // Ten rows of 20 in a height of 100 give (200 - 100) / 20 + 1 = 6. Items far shorter than the
  // area give a negative number, which becomes 0.
  return std::max(0, (count * rowHeight - m_nMenuBarHeight) / rowHeight + 1);
}

void CDovoPopupMenu::UpdateScrollBar() {
  if (!m_bScrollable || !m_bUseScrollBar || GetSafeHwnd() == nullptr) return;
  const CRect area = GetItemsArea();
  const int width = ::GetSystemMetrics(SM_CXVSCROLL);
  // AdjustScroll takes the same width off the items bar, so the two must agree or they would
  // overlap.
  const CRect strip(area.right - width, area.top, area.right, area.bottom);
  if (m_wndScrollBar.GetSafeHwnd() == nullptr) {
    if (!m_wndScrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, strip, this, kScrollBarId)) return;
  } else {
    m_wndScrollBar.SetWindowPos(nullptr, strip.left, strip.top, strip.Width(), strip.Height(),
                                SWP_NOZORDER | SWP_NOACTIVATE);
  }

  CDovoPopupMenuBar* bar = GetMenuBar();
  const int rowHeight = bar->GetRowHeight();
  SCROLLINFO info = {};
  info.cbSize = sizeof(info);
  // The position is left out of the mask, so a new layout does not send the thumb back to the
  // start.
  info.fMask = SIF_RANGE | SIF_PAGE;
  if (bar->GetScrolledItemCount() > 0 && rowHeight > 0) {
    info.nMax = GetLastScrollRow();
    // With a page of 1 the thumb can reach nMax itself; a larger page would end its way earlier.
    info.nPage = 1;
    bar->m_nPageSize = m_nMenuBarHeight / rowHeight;
  }
  m_wndScrollBar.SetScrollInfo(&info, TRUE);
  m_wndScrollBar.EnableScrollBar(info.nMax > 0 ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
  m_wndScrollBar.EnableWindow(TRUE);
}

void CDovoPopupMenu::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  // The wheel scrolls through the bar also before it has a window.
  const HWND barWindow = m_wndScrollBar.GetSafeHwnd();
  const BOOL fromOwnBar = pScrollBar == &m_wndScrollBar ||
                          (pScrollBar != nullptr && barWindow != nullptr && pScrollBar->GetSafeHwnd() == barWindow);
  if (!fromOwnBar) {
    CDovoWnd::OnVScroll(nSBCode, nPos, pScrollBar);
    return;
  }
  CDovoPopupMenuBar* bar = GetMenuBar();
  const int current = bar->m_nFirstVisibleRow;
  int last = 0;
  int page = 1;
  if (m_wndScrollBar.GetSafeHwnd() != nullptr) {
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE;
    if (m_wndScrollBar.GetScrollInfo(&info, SIF_RANGE | SIF_PAGE)) {
      last = info.nMax;
      page = static_cast<int>(info.nPage);
    }
  }
  // Without a window, or with an empty range, the limit is worked out from the items.
  if (last == 0) last = GetLastScrollRow();
  last = std::max(last, 0);

  int wanted = current;
  switch (nSBCode) {
    case SB_LINEUP:
      wanted = current - 1;
      break;
    case SB_LINEDOWN:
      wanted = current + 1;
      break;
    case SB_PAGEUP:
      wanted = current - page;
      break;
    case SB_PAGEDOWN:
      wanted = current + page;
      break;
    case SB_TOP:
      wanted = 0;
      break;
    case SB_BOTTOM:
      wanted = last;
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      wanted = static_cast<int>(nPos);
      break;
    default:
      return;
  }
  // A page or line step may overshoot: from row 5 of 6, two rows down ends at 6. A step that
  // changes nothing returns before any layout.
  wanted = std::clamp(wanted, 0, last);
  if (wanted == current) return;
  bar->m_nFirstVisibleRow = wanted;
  bar->AdjustLocations();
  if (m_wndScrollBar.GetSafeHwnd() != nullptr) m_wndScrollBar.SetScrollPos(wanted);
  AdjustScroll(FALSE);
}

BOOL CDovoPopupMenu::OnMouseWheel(UINT /*nFlags*/, short zDelta, CPoint /*pt*/) {
  if (GetActiveMenu() != this || !m_bScrollable) return TRUE;
  const UINT code = zDelta < 0 ? SB_LINEDOWN : SB_LINEUP;
  // A delta of -240 makes two line steps down; one below 120 either way makes none. Passing the
  // member bar lets OnVScroll accept the call by its address.
  for (int notch = 0; notch < std::abs(zDelta) / kWheelNotch; ++notch) OnVScroll(code, 0, &m_wndScrollBar);
  return TRUE;
}
