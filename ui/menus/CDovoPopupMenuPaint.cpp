/*
 * Paints the popup menu window, or leaves it to the opening animation until that is done. DrawMenu
 * works from the outside in: one rectangle starts as the client area and loses the shadow, then
 * the border, and the side band is cut from what remains. The strips for tearing off, scrolling
 * and resizing come last, at rectangles laid out before painting.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/CDovoOleIPFrameWnd.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

// Brightness percentages the look hands on to the shadow drawing.
const int kShadowMinBrightness = 100;
const int kShadowMaxBrightness = 65;

// What the look draws for the resize gripper: its place and whether the
// width changes too.
int GripperKind(BOOL bAtTop, BOOL bBothDirections) { return (bAtTop ? 2 : 0) + (bBothDirections ? 1 : 0); }

}  // namespace

void CDovoPopupMenu::OnPaint() {
  CPaintDC dc(this);
  // In customize mode the menu is drawn in full even if its animation has not finished.
  if (m_bAnimationDone || CDovoToolBar::IsCustomizeMode()) {
    DrawMenu(&dc);
  } else {
    DrawAnimation(&dc);
  }
}

void CDovoPopupMenu::DrawMenu(CDC* pDC) {
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  CDovoPopupMenuBar* bar = GetMenuBar();
  const BOOL bRTL = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
  CRect rect;
  GetClientRect(rect);

  if (m_nShadowDepth > 0 && !CDovoToolBar::IsCustomizeMode()) {
    if (bRTL) {
      rect.left += m_nShadowDepth;
    } else {
      rect.right -= m_nShadowDepth;
    }
    rect.bottom -= m_nShadowDepth;

    // The part of the shadow that falls on the parent button, which some looks leave clear.
    CRect exclude;
    CWnd* buttonWnd = m_pParentBtn != nullptr ? m_pParentBtn->m_pWndParent : nullptr;
    // Only a menu without a parent menu names its button to the look; a submenu passes an empty
    // rectangle.
    if (buttonWnd != nullptr && buttonWnd->GetSafeHwnd() != nullptr && GetParentPopupMenu() == nullptr) {
      exclude = m_pParentBtn->m_rect;
      exclude.right--;
      exclude.bottom--;
      buttonWnd->MapWindowPoints(this, exclude);
    }
    if (dovoGlobalData.m_isVistaPlus) {
      // The shadow darkens what lies under the window.
      CRect window;
      GetWindowRect(window);
      CDC* screen = CDC::FromHandle(::GetDC(nullptr));
      pDC->BitBlt(0, 0, window.Width(), window.Height(), screen, window.left, window.top, SRCCOPY);
      ::ReleaseDC(nullptr, screen->GetSafeHdc());
      if (bRTL) CDovoDrawManager(*pDC).MirrorRect(CRect(CPoint(0, 0), window.Size()));
    }
    look->OnDrawMenuShadow(pDC, rect, exclude, m_nShadowDepth, kShadowMinBrightness, kShadowMaxBrightness,
                           &m_bmpShadowBottom, &m_bmpShadowRight, bRTL);
    // In a mirrored window the look got the frame shifted by the shadow depth, and the border is
    // drawn from 0 again. With a client width of 200 and a depth of 5, 5 to 200 becomes 0 to 195.
    if (bRTL) rect.OffsetRect(-m_nShadowDepth, 0);
  }

  look->OnDrawMenuBorder(pDC, this, rect);
  const int border = GetBorderSize();
  rect.DeflateRect(border, border);

  if (m_nSideBandSize > 0) {
    CRect band = rect;
    // The band gives way to a gripper on the same edge, or the two would be painted over each
    // other.
    if (m_bGripperAtTop && m_nSideBandSide == kBandTop) band.top = m_rectGripper.bottom;
    if (!m_bGripperAtTop && m_nSideBandSide == kBandBottom && !m_rectGripper.IsRectEmpty()) {
      band.bottom = m_rectGripper.top;
    }
    band = GetSideBandRect(band, border);
    if (m_bSideBandSpansItems && bar->GetSafeHwnd() != nullptr) {
      CRect gutter = band;
      gutter.right = gutter.left + bar->GetGutterWidth();
      gutter.InflateRect(0, 1);
      look->OnFillBarBackground(pDC, bar, gutter, gutter, FALSE);
      band.left = gutter.right;
    }
    // FALSE means that there is no top-level frame to draw the logo, so the band gets the plain
    // bar colour.
    if (!OnDrawSideBand(pDC, band)) pDC->FillRect(band, &dovoGlobalData.m_brushBarFace);
  }

  if (!m_rectTearOff.IsRectEmpty()) look->OnDrawTearOffCaption(pDC, m_rectTearOff, m_bTearOffHighlighted);

  if (m_bScrollable) {
    if (IsScrollUpAvailable()) {
      look->OnDrawMenuScrollButton(pDC, m_rectScrollUp, FALSE, m_nScrollDirection < 0, FALSE, FALSE);
    }
    if (IsScrollDnAvailable()) {
      // AdjustScroll ends the items bar a border's width above this button. The fill covers that
      // gap and one pixel more: 3 pixels for a border of 2.
      CRect gap = m_rectScrollDn;
      gap.bottom = m_rectScrollDn.top;
      gap.top = gap.bottom - (border + 1);
      look->OnFillBarBackground(pDC, bar, gap, gap, FALSE);
      look->OnDrawMenuScrollButton(pDC, m_rectScrollDn, TRUE, m_nScrollDirection > 0, FALSE, FALSE);
    }
  }

  if (!m_rectGripper.IsRectEmpty()) {
    // A gripper at the top that also changes the width gives 2 + 1 = 3, one at the bottom for the
    // height alone gives 0.
    look->OnDrawMenuResizeBar(pDC, m_rectGripper, GripperKind(m_bGripperAtTop, m_sizeMinResize.cx > 0));
  }
  m_bShadowReady = TRUE;
}

BOOL CDovoPopupMenu::OnDrawSideBand(CDC* pDC, const CRect& rectBand) {
  CFrameWnd* frame = GetTopLevelFrame();
  if (frame == nullptr) return FALSE;
  if (auto* mdiFrame = dynamic_cast<CDovoMDIFrameWnd*>(frame)) {
    mdiFrame->OnDrawMenuLogo(pDC, this, rectBand);
  } else if (auto* libraryFrame = dynamic_cast<CDovoFrameWnd*>(frame)) {
    libraryFrame->OnDrawMenuLogo(pDC, this, rectBand);
  } else if (auto* inPlaceFrame = dynamic_cast<CDovoOleIPFrameWnd*>(frame)) {
    inPlaceFrame->OnDrawMenuLogo(pDC, this, rectBand);
  }
  return TRUE;
}
