/*
 * Works out the size and screen position of a popup menu and moves its window there. RecalcLayout
 * measures the menu with CalcMenuSize, corrects m_ptLocation and the size against the work area,
 * first across and then down, and hands both to PlaceWindow. In a mirrored window m_ptLocation.x
 * is the right edge, otherwise the left. Each pass starts from the m_ptLocation the last one left,
 * and m_bScrollable and m_bHeightCut are set here but not cleared, so a caller that wants a fresh
 * layout resets them first, as Create does.
 */
#include <algorithm>

#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoBaseRibbonElement.h"

namespace {

BOOL IsOnHorizontalMenuBar(const CDovoToolbarMenuButton* button) {
  const auto* bar = button != nullptr ? dynamic_cast<const CDovoMenuBar*>(button->m_pWndParent) : nullptr;
  return bar != nullptr && bar->IsHorizontal();
}

}  // namespace

CRect CDovoPopupMenu::GetWorkArea(CPoint point) const {
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof(monitor);
  // A point off every screen still gets the nearest monitor. The fallback below is the primary
  // monitor's work area.
  if (::GetMonitorInfo(::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &monitor)) return monitor.rcWork;
  CRect work;
  ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
  return work;
}

int CDovoPopupMenu::GetBorderSize() const { return CDovoVisualManager::GetInstance()->GetPopupMenuBorderSize(); }

void CDovoPopupMenu::RecalcLayout(BOOL /*bNotify*/) {
  CDovoPopupMenuBar* bar = GetMenuBar();
  // Setters such as SetSideBand may run before the windows exist; their values then wait for the
  // first layout that gets past this check.
  if (GetSafeHwnd() == nullptr || bar->GetSafeHwnd() == nullptr || bar->m_bSuspendRelayoutOnSize) return;
  const BOOL bTearOff = m_pParentBtn != nullptr && m_pParentBtn->HasTearOffId() && !CDovoToolBar::IsCustomizeMode();
  // Noted before measuring, because CalcMenuSize and the fitting steps can turn m_bScrollable on.
  const BOOL bScrollBarBefore = m_bScrollable && m_bUseScrollBar;
  const CRect work = GetWorkArea(m_ptLocation);
  const BOOL bRTL = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
  const int border = GetBorderSize();

  if (m_bResizing) {
    // The user's size may not pass the work area. With a right edge of 1920, an x of 1800 and a
    // border of 2, the width is held to 116.
    m_sizeUser.cx = std::min<int>(
        m_sizeUser.cx, bRTL ? m_ptLocation.x - work.left - 2 * border : work.right - m_ptLocation.x - 2 * border);
    m_sizeUser.cy = std::min<int>(m_sizeUser.cy, work.bottom - m_ptLocation.y - 2 * border - GetGripperHeight());
  }
  m_ptLocation.x = std::clamp<int>(m_ptLocation.x, work.left, work.right);
  // With a parent button, a y above the work area is kept, so that FitBelowWorkAreaTop can place
  // the menu against the button.
  if (m_pParentBtn == nullptr) m_ptLocation.y = std::clamp<int>(m_ptLocation.y, work.top, work.bottom);

  CSize size = CalcMenuSize(bTearOff);
  PlaceBesideFloatingMenuBar(work, bRTL, size);
  const BOOL bRightAnchored = bRTL || m_bRightAlign;
  // A mirrored menu extends left from x, so its left edge is tested. A right-aligned menu that is
  // not mirrored passes neither test and keeps its x.
  if ((bRTL && m_ptLocation.x - size.cx < work.left) || (!bRightAnchored && m_ptLocation.x + size.cx > work.right)) {
    FitHorizontally(work, bRTL, size);
  }
  if (m_ptLocation.y + size.cy > work.bottom) FitVertically(work, size);
  // FitVertically leaves no y above the work area, so this is reached only by a menu that did not
  // run over the bottom.
  if (m_ptLocation.y < work.top) FitBelowWorkAreaTop(work, size);
  const BOOL bUserSize = m_bResizing || m_bUserResized;
  // CalcMenuSize has already added the scroll bar's width if the menu was scrolling when the pass
  // began; adding it again would widen the menu twice.
  if (!bScrollBarBefore && m_bScrollable && m_bUseScrollBar && !bUserSize) {
    // The items turned out not to fit: the scroll bar comes beside them.
    size.cx += ::GetSystemMetrics(SM_CXVSCROLL);
    if (!m_rectGripper.IsRectEmpty()) m_rectGripper.right += ::GetSystemMetrics(SM_CXVSCROLL);
  }

  // This size leaves out the shadow, which PlaceWindow adds to its own copy. Create relies on it
  // to line up a right-aligned menu.
  m_FinalSize = size;
  PlaceWindow(size, bRTL);
  if (CDovoToolBar::IsCustomizeMode()) bar->AdjustLocations();
  RepaintParentButtonUnderShadow();
  if (m_bScrollable && m_bUseScrollBar && !bUserSize)
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// The window's size: the items (or the user's size) with the border, the
// side band, the tear-off bar and the resize gripper.
CSize CDovoPopupMenu::CalcMenuSize(BOOL bTearOff) {
  const int border = GetBorderSize();
  CSize size;
  if (m_bResizing || m_bUserResized) {
    // The user's size is taken without adding border, scroll bar or side band; a caption, tear-off
    // bar or gripper still adds height below.
    size = m_sizeUser;
  } else {
    size = GetMenuBar()->CalcSize(TRUE) + CSize(2 * border, 2 * border);
    if (m_bScrollable && m_bUseScrollBar) size.cx += ::GetSystemMetrics(SM_CXVSCROLL);
    if (m_nSideBandSize > 0) {
      if (m_nSideBandSide == kBandLeft || m_nSideBandSide == kBandRight) {
        size.cx += m_nSideBandSize;
      } else {
        size.cy += m_nSideBandSize;
      }
    }
  }

  m_rectTearOff.SetRectEmpty();
  if (m_pMenuPage != nullptr) {
    // The caption of the window the Menu page edits.
    size.cy += ::GetSystemMetrics(SM_CYSMCAPTION) + 2 * ::GetSystemMetrics(SM_CYBORDER) + 5;
  } else if (bTearOff) {
    m_rectTearOff = CRect(border, border, size.cx - border, border + kTearOffBarHeight);
    size.cy += kTearOffBarHeight;
    if (GetSafeHwnd() != nullptr) ShowTearOffToolTip();
  }

  // A maximum of -1 means no limit. A menu the user sized keeps its height here and only becomes
  // scrollable.
  if (m_nMaxHeight != -1 && size.cy > m_nMaxHeight) {
    if (!m_bResizing && !m_bUserResized) {
      // Whole rows only, so that no item shows cut in half.
      const int rowHeight = std::max(1, GetMenuBar()->GetRowHeight());
      const int height = m_nMaxHeight - 2 * border;
      // With a maximum of 200, a border of 2 and rows of 22, the height is 196, whole rows take
      // 176 of it, and the result is 182.
      size.cy = height - height % rowHeight + 2 * border + 2;
      m_bHeightCut = TRUE;
    }
    m_bScrollable = TRUE;
  }

  m_rectGripper.SetRectEmpty();
  if (m_bResizable) {
    const int gripper = GetGripperHeight();
    // The bottom strip is computed before the height grows. At a height of 100, a border of 2 and
    // a gripper of 10 it spans 98 to 108, and the menu then becomes 110 high. The gripper
    // therefore comes on top of m_nMaxHeight.
    m_rectGripper = m_bGripperAtTop ? CRect(border, border, size.cx - border, border + gripper)
                                    : CRect(border, size.cy - border, size.cx - border, size.cy - border + gripper);
    size.cy += gripper;
  }
  return size;
}

// No room on the side the menu opens to: it opens on the other side of
// its parent menu or button, or is pushed back inside the work area.
void CDovoPopupMenu::FitHorizontally(const CRect& work, BOOL bRTL, CSize size) {
  const auto* menuBar = m_pParentBtn != nullptr ? dynamic_cast<CDovoMenuBar*>(m_pParentBtn->m_pWndParent) : nullptr;
  const BOOL bOnVerticalMenuBar = menuBar != nullptr && menuBar->GetSafeHwnd() != nullptr && !menuBar->IsHorizontal();
  if (CDovoPopupMenu* parentMenu = GetParentPopupMenu()) {
    CRect rectParent;
    if (m_pParentRibbonElement != nullptr && !m_pParentRibbonElement->IsMenuMode()) {
      // Beside the element that opened the menu rather than its whole menu.
      rectParent = m_pParentRibbonElement->GetRect();
      parentMenu->ClientToScreen(rectParent);
      // The menu lines up with the element's far edge: its right edge normally, its left edge when
      // mirrored.
      m_ptLocation.x = bRTL ? rectParent.left + size.cx : rectParent.right - size.cx;
    } else {
      parentMenu->GetWindowRect(rectParent);
      // A parent menu starting at 900 and a menu 250 wide give x 650, so the menu ends where its
      // parent begins.
      m_ptLocation.x = bRTL ? rectParent.right + size.cx : rectParent.left - size.cx;
    }
    m_DropDirection = bRTL ? kDropRight : kDropLeft;
  } else if (bOnVerticalMenuBar) {
    CRect rectButton = m_pParentBtn->m_rect;
    m_pParentBtn->m_pWndParent->ClientToScreen(rectButton);
    m_ptLocation.x = bRTL ? rectButton.right + size.cx : rectButton.left - size.cx;
    if (m_ptLocation.x + size.cx >= work.right) m_ptLocation.x = work.right - size.cx - 1;
    m_DropDirection = kDropLeft;
  } else {
    // Pushed back just inside the edge: a work area ending at 1920 and a menu 300 wide give 1619.
    m_ptLocation.x = bRTL ? work.left + size.cx + 1 : work.right - size.cx - 1;
    m_DropDirection = kDropNone;
  }
  // The other side has no room either, so the menu starts at the edge of the work area and may
  // cover its parent. The size is a copy here, so the width is never cut.
  if (!bRTL && m_ptLocation.x < work.left) {
    m_ptLocation.x = work.left;
    m_DropDirection = kDropNone;
  } else if (bRTL && m_ptLocation.x > work.right) {
    m_ptLocation.x = work.right;
    m_DropDirection = kDropNone;
  }
  if (!m_bRightToLeft) {
    // The menu now unfolds from its right edge.
    const int animation = GetAnimationType();
    if (animation == kAnimationUnfold || animation == kAnimationFade) m_bAnimateFromLeft = FALSE;
    if (animation == kAnimationFade) m_bAnimateFromTop = FALSE;
  }
}

// No room below: the menu opens above its parent area when it fits there,
// else on the larger side, cut and scrolling.
void CDovoPopupMenu::FitVertically(const CRect& work, CSize& size) {
  const int border = GetBorderSize();
  const int gripper = GetGripperHeight();
  // CalcMenuSize has already counted the gripper's height, so only its place changes. It goes to
  // the top because the menu is now expected to grow upwards.
  if (m_bResizable) {
    m_rectGripper = CRect(border, border, size.cx - border, border + gripper);
    m_bGripperAtTop = TRUE;
  }
  m_bAnimateFromTop = FALSE;

  CRect area;
  CWnd* areaWnd = GetParentArea(area);
  // A menu that opened to the left or right of its parent has no area to clear, so it is only
  // shifted up in the last branch.
  if (areaWnd != nullptr && m_DropDirection != kDropRight && m_DropDirection != kDropLeft) {
    CPoint above(0, area.top - size.cy);
    areaWnd->ClientToScreen(&above);
    // The menu does not fit whole above the area. From here on, bottom is the screen y of the
    // area's top edge.
    if (above.y < 0) {
      const int bottom = above.y + size.cy;
      const auto* opener = m_pParentBtn != nullptr ? dynamic_cast<CDovoToolBar*>(m_pParentBtn->m_pWndParent) : nullptr;
      const BOOL bOnHorizontalToolBar = opener != nullptr && opener->IsHorizontal();
      // A menu that already scrolls may be cut above the area only if a horizontal tool bar opened
      // it with no parent menu or ribbon element; otherwise it stays below.
      const BOOL bFits = !(m_bScrollable && (!bOnHorizontalToolBar || GetParentPopupMenu() != nullptr ||
                                             m_pParentRibbonElement != nullptr));
      if (bFits && work.bottom - bottom < bottom - work.top) {
        m_ptLocation.y = work.top;
        m_DropDirection = kDropNone;
        // above.y is negative here. An area top at 700 and a menu 900 high give -200, so a menu
        // starting at 0 is cut to 700 and ends at the area.
        size.cy += above.y;
      } else {
        size.cy = work.bottom - m_ptLocation.y;
        m_bAnimateFromTop = TRUE;
        if (m_bResizable) {
          m_bGripperAtTop = FALSE;
          // The menu opens downwards after all, so the gripper returns to the bottom, this time
          // inside a height that already includes it.
          m_rectGripper = CRect(border, size.cy - border - gripper, size.cx - border, size.cy - border);
        }
      }
      m_bHeightCut = TRUE;
      m_bScrollable = TRUE;
    } else {
      m_ptLocation.y = above.y;
      m_DropDirection = IsOnHorizontalMenuBar(m_pParentBtn) ? kDropAbove : kDropNone;
    }
  } else {
    // From y 1000, a height of 200 gives 800; a sub-menu with rows of 22 and a border of 2 then
    // moves down to 826.
    m_ptLocation.y -= size.cy;
    // The last row lines up with the parent item.
    if (GetParentPopupMenu() != nullptr) m_ptLocation.y += GetMenuBar()->GetRowHeight() + 2 * border;
  }

  if (m_ptLocation.y < work.top) {
    m_ptLocation.y = work.top;
    m_DropDirection = kDropNone;
  }
  // Moving the menu down to the top of the work area can push its end past the bottom again.
  if (m_ptLocation.y + size.cy > work.bottom) {
    size.cy = work.bottom - m_ptLocation.y;
    m_bHeightCut = TRUE;
    m_bScrollable = TRUE;
  }
}

// Asked to open above the work area: the menu opens below its parent button.
void CDovoPopupMenu::FitBelowWorkAreaTop(const CRect& work, CSize& size) {
  CWnd* buttonWnd = m_pParentBtn != nullptr ? m_pParentBtn->m_pWndParent : nullptr;
  // A sub-menu has no button on a bar to drop from, so it simply starts at the top of the work
  // area.
  if (buttonWnd != nullptr && buttonWnd->GetSafeHwnd() != nullptr && GetParentPopupMenu() == nullptr) {
    CPoint buttonBottom(0, m_pParentBtn->m_rect.bottom);
    buttonWnd->ClientToScreen(&buttonBottom);
    m_ptLocation.y = buttonBottom.y;
    m_DropDirection = IsOnHorizontalMenuBar(m_pParentBtn) ? kDropBelow : kDropNone;
  } else {
    m_ptLocation.y = work.top;
  }
  if (m_ptLocation.y + size.cy > work.bottom) {
    // No room below the button either: the menu may cover it, and is cut only when taller than the
    // whole work area.
    m_ptLocation.y = work.top;
    if (size.cy > work.Height()) {
      size.cy = work.Height();
      m_bHeightCut = TRUE;
      m_bScrollable = TRUE;
    }
    m_DropDirection = kDropNone;
  }
}

void CDovoPopupMenu::PlaceWindow(CSize size, BOOL bRTL) {
  const BOOL bCustomizing = CDovoToolBar::IsCustomizeMode();
  // Create sets m_bAnimationDone at once for a menu that will not animate, so such a menu does get
  // past this line.
  if (GetAnimationType() == kAnimationNone && !m_bAnimationDone && !bCustomizing) return;
  if (!bCustomizing) size += CSize(m_nShadowDepth, m_nShadowDepth);
  if (m_pMenuPage != nullptr) {
    // The Menu page places the window it edits itself.
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    return;
  }
  // The width already includes the shadow. A mirrored menu at x 800, 200 wide with a shadow of 4,
  // starts at 596 and still ends at 800.
  SetWindowPos(nullptr, bRTL ? m_ptLocation.x - size.cx : m_ptLocation.x, m_ptLocation.y, size.cx, size.cy,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// A drawn shadow that falls on the parent button leaves it to repaint.
void CDovoPopupMenu::RepaintParentButtonUnderShadow() {
  // Only a shadow drawn inside the menu's own window needs this; a separate shadow window does
  // not.
  if (m_nShadowDepth <= 0 || m_pShadowWnd != nullptr || CDovoToolBar::IsCustomizeMode()) return;
  CWnd* buttonWnd = m_pParentBtn != nullptr ? m_pParentBtn->m_pWndParent : nullptr;
  if (buttonWnd == nullptr || buttonWnd->GetSafeHwnd() == nullptr) return;
  CRect window;
  GetWindowRect(window);
  const BOOL bRTL = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
  const int depth = m_nShadowDepth;
  const CRect strips[] = {
      CRect(CPoint(bRTL ? window.left - 1 - depth : window.right + 1, window.top),
            CSize(depth, window.Height() + depth)),
      CRect(CPoint(window.left, window.bottom + 1), CSize(window.Width() + depth, depth)),
  };
  const BOOL bWasReady = m_bShadowReady;
  // UpdateWindow paints before it returns, so the flag has to hold only during the loop and then
  // gets its former value back.
  m_bShadowReady = TRUE;
  for (CRect strip : strips) {
    buttonWnd->ScreenToClient(strip);
    CRect overlap;
    if (overlap.IntersectRect(strip, m_pParentBtn->m_rect)) {
      buttonWnd->InvalidateRect(m_pParentBtn->m_rect);
      buttonWnd->UpdateWindow();
    }
  }
  m_bShadowReady = bWasReady;
}

// The extra widens the band towards the items: HitTest asks for the bare band, OnSize adds the
// border to repaint it too.
CRect CDovoPopupMenu::GetSideBandRect(const CRect& rect, int extra) const {
  CRect band = rect;
  const int width = m_nSideBandSize + extra;
  switch (m_nSideBandSide) {
    case kBandLeft:
      band.right = band.left + width;
      break;
    case kBandRight:
      band.left = band.right - width;
      break;
    case kBandTop:
      band.bottom = band.top + width;
      break;
    case kBandBottom:
      band.top = band.bottom - width;
      break;
  }
  return band;
}

CDovoPopupMenu::HitArea CDovoPopupMenu::HitTest(CPoint screenPoint) const {
  CRect rectClient;
  GetClientRect(rectClient);
  ClientToScreen(rectClient);
  if (!rectClient.PtInRect(screenPoint)) return kHitOutside;
  if (m_nSideBandSize > 0 && GetSideBandRect(rectClient, 0).PtInRect(screenPoint)) return kHitSideBand;
  // The first match wins, so the side band comes before the shadow. With a depth of 0 neither
  // shadow test can match, as PtInRect leaves out the right and bottom edges.
  if (screenPoint.x > rectClient.right - m_nShadowDepth) return kHitRightShadow;
  if (screenPoint.y > rectClient.bottom - m_nShadowDepth) return kHitBottomShadow;
  if (!m_rectTearOff.IsRectEmpty()) {
    CRect rectTearOff = m_rectTearOff;
    ClientToScreen(rectTearOff);
    if (rectTearOff.PtInRect(screenPoint)) return kHitTearOffCaption;
  }
  return kHitItems;
}

void CDovoPopupMenu::SetSideBand(int nSize, SideBandSide nSide, BOOL bSpansItems) {
  m_nSideBandSize = nSize;
  m_nSideBandSide = nSide;
  m_bSideBandSpansItems = bSpansItems && (nSide == kBandTop || nSide == kBandBottom);
  // The bar must know this before RecalcLayout asks it to measure the items.
  GetMenuBar()->m_bSideBand = m_bSideBandSpansItems;
  RecalcLayout(TRUE);
}

void CDovoPopupMenu::EnableResizing(CSize sizeMin) {
  m_bResizable = sizeMin != CSize(0, 0);
  // A minimum of 100 by 50 is stored as 100 by 62, and 0 by 50 as 0 by 59. A size of 0 by 0 turns
  // resizing off and is stored unchanged.
  if (m_bResizable) sizeMin.cy += sizeMin.cx <= 0 ? 9 : 12;
  m_sizeMinResize = sizeMin;
}

void CDovoPopupMenu::EnableVerticalResizing(int nMinHeight) {
  m_bResizable = nMinHeight > 0;
  m_sizeMinResize = CSize(0, nMinHeight);
}

void CDovoPopupMenu::OnSize(UINT nType, int cx, int cy) {
  CDovoWnd::OnSize(nType, cx, cy);
  CDovoPopupMenuBar* bar = GetMenuBar();
  if (bar->m_bSuspendRelayoutOnSize) return;
  if (m_bResizing) CancelAllItems();
  if (bar->GetSafeHwnd() != nullptr) {
    AdjustScroll(TRUE);
    UpdateScrollBar();
  }
  if (m_nSideBandSize > 0) {
    CRect client;
    GetClientRect(client);
    // A band on the right or bottom moves with the window's edge, so it is repainted at every size
    // change.
    InvalidateRect(GetSideBandRect(client, GetBorderSize()));
    UpdateWindow();
  }
}
