/*
 * Places the items inside the menu and scrolls them by the buttons at its top and bottom.
 * AdjustScroll takes the items area, cuts the buttons out of it and gives the rest to the items
 * bar; the hidden rows decide which buttons exist. Resting the mouse on a button starts a timer,
 * and each tick moves the first visible row by one and runs AdjustScroll again.
 */
#include "ui/menus/CDovoPopupMenu.h"

// Peels off shadow, border, side band, tear-off strip and gripper in turn. A client area of 200 by
// 300 with a shadow of 5 and a border of 2 leaves 2 to 193 across and 2 to 293 down; a left band
// of 20 moves the left side to 22.
CRect CDovoPopupMenu::GetItemsArea() const {
  CRect area;
  GetClientRect(area);
  if (!CDovoToolBar::IsCustomizeMode()) {
    area.right -= m_nShadowDepth;
    area.bottom -= m_nShadowDepth;
  }
  const int border = GetBorderSize();
  area.DeflateRect(border, border);
  if (m_nSideBandSize > 0) {
    switch (m_nSideBandSide) {
      case kBandLeft:
        area.left += m_nSideBandSize;
        break;
      case kBandRight:
        area.right -= m_nSideBandSize;
        break;
      case kBandTop:
        area.top += m_nSideBandSize;
        break;
      case kBandBottom:
        area.bottom -= m_nSideBandSize;
        break;
    }
  }
  if (!m_rectTearOff.IsRectEmpty()) area.top += kTearOffBarHeight;
  if (!m_rectGripper.IsRectEmpty()) {
    if (m_bGripperAtTop) {
      area.top += m_rectGripper.Height();
    } else {
      area.bottom -= m_rectGripper.Height();
    }
  }
  return area;
}

BOOL CDovoPopupMenu::AdjustScroll(BOOL bForce) {
  CDovoPopupMenuBar* bar = GetMenuBar();
  CRect area = GetItemsArea();
  const CRect oldUp = m_rectScrollUp;
  const CRect oldDown = m_rectScrollDn;
  m_rectScrollUp.SetRectEmpty();
  m_rectScrollDn.SetRectEmpty();

  const int border = GetBorderSize();
  UINT placeFlags = SWP_NOZORDER | SWP_NOACTIVATE;
  if (m_bScrollable && m_bUseScrollBar) {
    area.right -= ::GetSystemMetrics(SM_CXVSCROLL);
  } else if (m_bScrollable) {
    if (IsScrollUpAvailable()) {
      m_rectScrollUp = CRect(area.left, area.top + border, area.right, area.top + border + m_nScrollButtonHeight);
      area.top += m_nScrollButtonHeight + border;
    }
    if (IsScrollDnAvailable()) {
      // For an area from 2 to 293, a border of 2 and buttons 12 high, this button takes 281 to 293
      // and the items end at 279.
      m_rectScrollDn = CRect(area.left, area.bottom - m_nScrollButtonHeight, area.right, area.bottom);
      area.bottom -= m_nScrollButtonHeight + border;
    }
  } else if (!m_bAnimationDone) {
    // While the menu is still being animated, the bar is placed without painting and no scrolling
    // goes on.
    placeFlags |= SWP_NOREDRAW;
    if (GetSafeHwnd() != nullptr) KillTimer(kScrollTimerId);
    m_nScrollDirection = 0;
  }

  const BOOL bUpChanged = oldUp != m_rectScrollUp;
  const BOOL bDownChanged = oldDown != m_rectScrollDn;
  if (bForce || bUpChanged || bDownChanged) {
    bar->SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(), placeFlags, nullptr);
    // IsScrollDnAvailable and GetLastScrollRow measure against this height, so it must follow the
    // bar's real size.
    m_nMenuBarHeight = area.Height();
  } else {
    bar->AdjustLocations();
  }

  if (bUpChanged) {
    InvalidateRect(oldUp);
    InvalidateRect(m_rectScrollUp);
  }
  if (bDownChanged) {
    InvalidateRect(oldDown);
    InvalidateRect(m_rectScrollDn);
  }
  if (bUpChanged || bDownChanged) UpdateWindow();
  return bUpChanged || bDownChanged;
}

BOOL CDovoPopupMenu::IsScrollUpAvailable() { return GetMenuBar()->m_nFirstVisibleRow > 0; }

BOOL CDovoPopupMenu::IsScrollDnAvailable() {
  CDovoPopupMenuBar* bar = GetMenuBar();
  const int count = bar->GetItemCount();
  if (count == 0) return FALSE;
  // The last item must end more than a row below the items area: for a height of 100 and rows of
  // 20, a bottom of 121 counts and 120 does not.
  return bar->GetItem(count - 1)->m_rect.bottom > m_nMenuBarHeight + bar->GetRowHeight();
}

void CDovoPopupMenu::TrackScrollButtons(CPoint point) {
  // A running scroll is left alone, or each mouse move would set the timer anew and put off the
  // next step.
  if (!m_bScrollable || m_nScrollDirection != 0) return;
  if (m_rectScrollUp.PtInRect(point) && IsScrollUpAvailable()) {
    m_nScrollDirection = -1;
    InvalidateRect(m_rectScrollUp);
  } else if (m_rectScrollDn.PtInRect(point) && IsScrollDnAvailable()) {
    m_nScrollDirection = 1;
    InvalidateRect(m_rectScrollDn);
  }
  if (m_nScrollDirection != 0) SetTimer(kScrollTimerId, kScrollPeriod, nullptr);
}

void CDovoPopupMenu::OnScrollTimer() {
  CDovoPopupMenuBar* bar = GetMenuBar();
  CancelAllItems();
  CPoint cursor;
  ::GetCursorPos(&cursor);
  ScreenToClient(&cursor);
  int step = 0;
  if (m_rectScrollUp.PtInRect(cursor) && m_nScrollDirection < 0) step = -1;
  if (m_rectScrollDn.PtInRect(cursor) && m_nScrollDirection > 0) step = 1;
  if (step == 0) {
    KillTimer(kScrollTimerId);
    m_nScrollDirection = 0;
    InvalidateRect(m_rectScrollUp);
    InvalidateRect(m_rectScrollDn);
    return;
  }
  bar->m_nFirstVisibleRow += step;
  bar->AdjustLocations();
  // This empties a button's rectangle once nothing is left to scroll that way, so the next tick
  // finds the cursor on no button and stops the timer.
  AdjustScroll(FALSE);
}
