/*
 * Draws the details on top of bar backgrounds: grippers, separators, menu and caption borders, and
 * status bar parts. Where the bar's kind, the display or a missing theme handle rules this look
 * out, the methods hand the work to a base look before painting anything. Grippers and separators
 * share CenteringInset, which shortens them to the height or width of the toolbar images. The
 * tear-off caption reuses the gripper without a bar, so that method must accept null. Helpers that
 * change the DC's pen, position or back colour put the caller's values back.
 */
#include <vssym32.h>

#include <algorithm>

#include "ui/bars/CCustomizeButton.h"
#include "ui/bars/CDovoCaptionBar.h"
#include "ui/bars/CDovoStatusBar.h"
#include "ui/bars/CDovoStatusBarPaneInfo.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/classic/ClassicDialogBar.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

namespace {

void FillSolid(CDC* pDC, int x, int y, int cx, int cy, COLORREF color) {
  CBrush brush(color);
  pDC->FillRect(CRect(x, y, x + cx, y + cy), &brush);
}

// The button and image extents across a toolbar's gripper or separator line.
CSize ButtonAndImage(const CDovoToolBar& bar, BOOL alongWidth) {
  // The result is a pair and not a real size: cx holds the button's extent and cy the image's,
  // both along the same axis.
  const CSize button = CDovoToolBar::m_bLargeIcons ? bar.GetLargeButtonSize() : bar.GetButtonSize();
  const CSize image = bar.GetImageSize();
  return alongWidth ? CSize(button.cx, image.cx) : CSize(button.cy, image.cy);
}

// Draw3dRect paints through the back colour; the caller's stays.
void Frame(CDC* pDC, const CRect& rect, COLORREF topLeft, COLORREF bottomRight) {
  const COLORREF back = pDC->GetBkColor();
  pDC->Draw3dRect(rect, topLeft, bottomRight);
  pDC->SetBkColor(back);
}

// The amount to cut from each end of a line so that it spans the image instead of the button. A
// button of 23 and an image of 16 give (23 - 16) / 2 = 3; an image larger than its button gives 0,
// so the line never grows.
int CenteringInset(const CDovoToolBar& bar, BOOL alongWidth) {
  const CSize extents = ButtonAndImage(bar, alongWidth);
  return std::max(0, static_cast<int>((extents.cx - extents.cy) / 2));
}

}  // namespace

void CDovoVisualManager2003::OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorz, CDovoBaseControlBar* pBar) {
  // Only the colour depth is tested here, not IsFallback, so high contrast at a greater depth
  // still gets the dots. The null check must come first, as the tear-off caption passes no bar.
  if ((pBar != nullptr && IsClassicDialogBar(pBar)) || dovoGlobalData.m_bitsPerPixel <= 8) {
    CDovoVisualManagerXP::OnDrawBarGripper(pDC, rectGripper, bHorz, pBar);
    return;
  }
  CRect strip = rectGripper;
  // The dots take a strip four pixels wide at the right edge of a horizontal bar's gripper, or at
  // the bottom edge otherwise.
  if (bHorz) {
    strip.left = strip.right - 4;
  } else {
    strip.top = strip.bottom - 4;
  }
  // On a toolbar the dots line up with the images, not the buttons.
  if (auto* toolBar = dynamic_cast<CDovoToolBar*>(pBar)) {
    // The dots of a horizontal bar run downwards, so the inset comes from the heights, hence the
    // negated flag.
    const int inset = CenteringInset(*toolBar, !bHorz);
    if (bHorz) {
      strip.DeflateRect(0, inset);
    } else {
      strip.DeflateRect(inset, 0);
    }
  }
  const int length = bHorz ? strip.Height() : strip.Width();
  // Dots repeat every four pixels and the remainder is split between the ends. A length of 22
  // gives 4 dots, the first at 3 and the others at 7, 11 and 15. A length under 8 gives a count of
  // zero or less, and nothing is drawn.
  const int count = (length - 4) / 4;
  const int first = (length - 4 * count) / 2;
  for (int i = 0; i < count; ++i) {
    const int along = first + 4 * i;
    const int x = bHorz ? strip.left : strip.left + along;
    const int y = bHorz ? strip.top + along : strip.top;
    // The shadow lies one pixel right and down and overlaps the dot by a pixel, so it has to be
    // painted first.
    if (m_bGripperDotShadow) FillSolid(pDC, x + 1, y + 1, 2, 2, dovoGlobalData.m_colorBtnHighlight);
    FillSolid(pDC, x, y, 2, 2, m_clrGripper);
  }
}

void CDovoVisualManager2003::OnDrawSeparator(CDC* pDC, CDovoBaseControlBar* pBar, CRect rect, BOOL bIsHoriz) {
  if (IsClassicDialogBar(pBar) || dynamic_cast<CDovoPopupMenuBar*>(pBar) != nullptr || IsFallback()) {
    CDovoVisualManagerXP::OnDrawSeparator(pDC, pBar, rect, bIsHoriz);
    return;
  }
  if (dynamic_cast<CDovoRibbonStatusBar*>(pBar) != nullptr) {
    if (m_hThemeStatusBar == nullptr) {
      CDovoVisualManagerXP::OnDrawSeparator(pDC, pBar, rect, bIsHoriz);
      return;
    }
    // The rectangle is a by-value copy, so enlarging it for the theme part does not affect the
    // caller.
    rect.InflateRect(1, 5);
    DrawThemePart(m_hThemeStatusBar, pDC, 1, 0, rect);
    return;
  }
  auto* toolBar = dynamic_cast<CDovoToolBar*>(pBar);
  if (toolBar == nullptr) {
    CDovoVisualManagerXP::OnDrawSeparator(pDC, pBar, rect, bIsHoriz);
    return;
  }
  // The separator is a dark line with a light one beside it, shifted one pixel right and down.
  // LineTo leaves out its end point: for rows 0 to 21 (bottom 22) the dark line covers 0 to 20 and
  // the light one 1 to 21.
  CPoint dark[2];
  CPoint light[2];
  if (bIsHoriz) {
    rect.DeflateRect(0, CenteringInset(*toolBar, FALSE));
    // Puts the pair in the middle: with left 10 and width 6, x is 10 - 1 + 3 = 12, so the lines
    // fall on columns 12 and 13 of 10 to 15.
    const int x = rect.left - 1 + rect.Width() / 2;
    dark[0] = {x, rect.top};
    dark[1] = {x, rect.bottom - 1};
    light[0] = {x + 1, rect.top + 1};
    light[1] = {x + 1, rect.bottom};
  } else {
    rect.DeflateRect(CenteringInset(*toolBar, TRUE), 0);
    const int y = rect.top - 1 + rect.Height() / 2;
    dark[0] = {rect.left, y};
    dark[1] = {rect.right - 1, y};
    light[0] = {rect.left + 1, y + 1};
    light[1] = {rect.right, y + 1};
  }
  DrawSeparatorLines(pDC, dark, light);
}

// Pens do not keep alpha on glass: there the lines go through the draw manager.
void CDovoVisualManager2003::DrawSeparatorLines(CDC* pDC, const CPoint (&dark)[2], const CPoint (&light)[2]) {
  if (CDovoToolBarImages::IsDrawingOnGlass()) {
    CDovoDrawManager dm(*pDC);
    dm.DrawLine(dark[0].x, dark[0].y, dark[1].x, dark[1].y, m_clrSeparator);
    dm.DrawLine(light[0].x, light[0].y, light[1].x, light[1].y, dovoGlobalData.m_colorBarHighlight);
    return;
  }
  CPen* previous = pDC->SelectObject(&m_penSeparator);
  const CPoint position = pDC->MoveTo(dark[0]);
  pDC->LineTo(dark[1]);
  pDC->SelectObject(&m_penSeparatorLight);
  pDC->MoveTo(light[0]);
  pDC->LineTo(light[1]);
  // The caller's drawing position and pen both go back. A pen must not stay selected in a DC when
  // it is deleted, and these two belong to the manager.
  pDC->MoveTo(position);
  pDC->SelectObject(previous);
}

void CDovoVisualManager2003::OnDrawMenuBorder(CDC* pDC, CDovoPopupMenu* pMenu, CRect rect) {
  // The customize menu opens loose from its chevron.
  const BOOL fromCustomize = pMenu != nullptr && dynamic_cast<CCustomizeButton*>(pMenu->m_pParentBtn) != nullptr;
  // The base method reads the connection setting from this member, so it is switched off for this
  // one call and then restored. Otherwise later menus would be drawn with the changed setting.
  const BOOL connect = m_bConnectMenuToParentButton;
  if (fromCustomize) m_bConnectMenuToParentButton = FALSE;
  CDovoVisualManagerXP::OnDrawMenuBorder(pDC, pMenu, rect);
  m_bConnectMenuToParentButton = connect;
}

void CDovoVisualManager2003::OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bIsActive) {
  if (IsFallback()) {
    CDovoVisualManagerXP::OnDrawTearOffCaption(pDC, rect, bIsActive);
    return;
  }
  // The light menu fill stays visible as a one-pixel margin around the deflated caption.
  pDC->FillRect(rect, &m_brMenuLight);
  rect.DeflateRect(1, 1);
  if (bIsActive) {
    OnFillHighlightedArea(pDC, rect, &m_brHighlight, nullptr);
  } else {
    pDC->FillRect(rect, &m_brBarFace);
  }
  // With no bar there is no inset, and the dots fill the bottom strip across the whole width. A
  // caption 100 pixels wide is 98 after deflating, which gives 23 dots starting 3 pixels in.
  OnDrawBarGripper(pDC, rect, FALSE, nullptr);
  if (bIsActive) Frame(pDC, rect, m_clrMenuBorder, m_clrMenuBorder);
}

void CDovoVisualManager2003::OnDrawCaptionBarBorder(CDC* pDC, CDovoCaptionBar* pBar, CRect rect, COLORREF clrBarBorder,
                                                    BOOL bFlatBorder) {
  // A border colour of -1 means none was given, and the face brush for the bar's kind is used. The
  // whole rectangle is filled, not just its edge, so the bar's content has to be drawn afterwards.
  if (clrBarBorder != static_cast<COLORREF>(-1)) {
    CBrush brush(clrBarBorder);
    pDC->FillRect(rect, &brush);
  } else {
    pDC->FillRect(rect, IsClassicDialogBar(pBar) ? &dovoGlobalData.m_brushFace : &dovoGlobalData.m_brushBarFace);
  }
  if (!bFlatBorder) Frame(pDC, rect, m_clrBarGradientLight, m_clrToolBarBottomLine);
}

COLORREF CDovoVisualManager2003::OnDrawControlBarCaption(CDC* pDC, CDovoDockingControlBar* pBar, BOOL bActive,
                                                         CRect rectCaption, CRect rectButtons) {
  if (IsFallback()) return CDovoVisualManagerXP::OnDrawControlBarCaption(pDC, pBar, bActive, rectCaption, rectButtons);
  CDovoDrawManager dm(*pDC);
  if (bActive) {
    dm.FillGradient(rectCaption, m_clrHighlightGradientDark, m_clrHighlightGradientLight, TRUE);
  } else {
    dm.FillGradient(rectCaption, m_clrToolBarGradientDark, m_clrToolBarGradientLight, TRUE);
  }
  // The text colour is the same in both states; only the gradient tells an active caption from an
  // inactive one.
  return dovoGlobalData.m_colorBarText;
}

void CDovoVisualManager2003::OnDrawFramedBarArea(CDC* pDC, CObject* /*pObject*/, CRect rect) {
  // This tests high contrast alone, so a display with few colours still takes the gradient's light
  // colour as a flat fill.
  if (dovoGlobalData.m_highContrastWhite || dovoGlobalData.m_highContrastBlack) {
    pDC->FillRect(rect, &m_brBarBkgnd);
  } else {
    CBrush brush(m_clrToolBarGradientLight);
    pDC->FillRect(rect, &brush);
  }
  Frame(pDC, rect, m_clrMenuBorder, m_clrMenuBorder);
}

void CDovoVisualManager2003::OnDrawStatusBarPaneBorder(CDC* pDC, CDovoStatusBar* pBar, CRect rectPane, UINT uiID,
                                                       UINT nStyle) {
  if (!m_bThemedStatusBar || m_hThemeStatusBar == nullptr) {
    CDovoVisualManagerXP::OnDrawStatusBarPaneBorder(pDC, pBar, rectPane, uiID, nStyle);
    return;
  }
  // A pane with SBPS_NOBORDERS gets nothing at all: the base look is not called for it either.
  if ((nStyle & SBPS_NOBORDERS) == 0) DrawThemePart(m_hThemeStatusBar, pDC, 1, 0, rectPane);
}

void CDovoVisualManager2003::OnDrawStatusBarProgress(CDC* pDC, CDovoStatusBar* pStatusBar, CRect rectProgress,
                                                     long nProgressTotal, long nProgressCurr, COLORREF clrBar,
                                                     COLORREF clrProgressBarDest, COLORREF clrProgressText,
                                                     BOOL bProgressText) {
  DrawThemedStatusBarProgress(pDC, pStatusBar, rectProgress, nProgressTotal, nProgressCurr, clrBar, clrProgressBarDest,
                              clrProgressText, bProgressText);
}

void CDovoVisualManager2003::OnDrawStatusBarSizeBox(CDC* pDC, CDovoStatusBar* pStatusBar, CRect rectSizeBox) {
  if (m_hThemeScrollBar == nullptr) {
    // Goes straight to CDovoVisualManager, passing over the Office XP look in between.
    CDovoVisualManager::OnDrawStatusBarSizeBox(pDC, pStatusBar, rectSizeBox);
    return;
  }
  // A right-to-left window has its grip in the left corner.
  const int state = dovoGlobalData.m_layoutRTL != 0 ? SZB_LEFTALIGN : SZB_RIGHTALIGN;
  DrawThemePart(m_hThemeScrollBar, pDC, SBP_SIZEBOX, state, rectSizeBox);
}
