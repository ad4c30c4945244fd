/*
 * Paints the parts of a popup menu: highlighted items, labels, the band for rarely used items, the
 * tear-off caption, the resize bar and scroll buttons, as well as rows of the customize command
 * list. Methods that fill a background for text also hand back the text colour to use on it, by
 * return value or through clrText. Dark and light text is chosen by the channels of the highlight
 * colour. Painters that change DC colours, pens or brushes themselves put the old ones back.
 */
#include <algorithm>

#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"

namespace {

// Places in the standard glyph strip.
constexpr UINT kGlyphArrowDown = 0;
constexpr UINT kGlyphArrowUp = 7;
constexpr UINT kGlyphArrowRight = 14;

// The tear-off band's dots span at least this width.
constexpr int kMinTearOffDots = 20;

// Text on the highlight is white where any channel is at or below the threshold.
BOOL IsDarkForText(COLORREF colour, int threshold) {
  return GetRValue(colour) <= threshold || GetGValue(colour) <= threshold || GetBValue(colour) <= threshold;
}

// RGB(255, 100, 255) gets white text because green is at the threshold; RGB(101, 101, 101) gets
// black.
COLORREF TextOn(COLORREF colour) { return IsDarkForText(colour, 100) ? RGB(255, 255, 255) : RGB(0, 0, 0); }

BOOL IsDisabled(const CDovoToolbarButton* pButton) {
  return pButton != nullptr && (pButton->m_nStyle & TBBS_DISABLED) != 0;
}

}  // namespace

void CDovoVisualManagerXP::OnHighlightMenuItem(CDC* pDC, CDovoToolbarMenuButton* pButton, CRect rect,
                                               COLORREF& clrText) {
  rect.DeflateRect(1, 0);
  // A disabled item is framed like the others but filled with the plain menu colour. The text
  // colour below depends on the same test, so gray text goes with that fill.
  OnFillHighlightedArea(pDC, rect, IsDisabled(pButton) ? &m_brMenuLight : &m_brHighlight, pButton);
  DrawOnePixelFrame(pDC, rect, m_clrHighlightBorder);
  clrText = GetHighlightedMenuItemTextColor(pButton);
}

COLORREF CDovoVisualManagerXP::GetHighlightedMenuItemTextColor(CDovoToolbarMenuButton* pButton) {
  return IsDisabled(pButton) ? dovoGlobalData.m_colorGrayText : TextOn(m_clrHighlight);
}

COLORREF CDovoVisualManagerXP::OnDrawMenuLabel(CDC* pDC, CRect rect) {
  pDC->FillRect(rect, &m_brBarBkgnd);
  DrawClassicFrame(pDC, CRect(rect.left, rect.bottom - 2, rect.right, rect.bottom), dovoGlobalData.m_colorBarShadow,
                   dovoGlobalData.m_colorBarHighlight);
  return dovoGlobalData.m_colorBarText;
}

void CDovoVisualManagerXP::OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rectRarelyUsed) {
  // Only the image column shows the band.
  rectRarelyUsed.left--;
  // Measured from the shifted left edge: an image 16 wide with a gutter margin of 3 gives 16 + 2 +
  // 6 = 24.
  rectRarelyUsed.right = rectRarelyUsed.left + CDovoToolBar::GetMenuImageSize().cx + 2 + 2 * GetMenuImageGutterMargin();
  pDC->FillRect(rectRarelyUsed, &m_brMenuRarelyUsed);
}

void CDovoVisualManagerXP::OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bIsActive) {
  pDC->FillRect(rect, &m_brMenuLight);
  rect.DeflateRect(1, 1);
  OnFillHighlightedArea(pDC, rect, bIsActive ? &m_brHighlight : &m_brBarBkgnd, nullptr);
  // Images 16 wide give 32 pixels of dots; images 8 wide would give 16, so the minimum of 20
  // applies.
  const int width = std::max(2 * static_cast<int>(CDovoToolBar::GetMenuImageSize().cx), kMinTearOffDots);
  const int inset = bIsActive ? 2 : 1;
  // The right edge is a placeholder until the next line. With a centre at 50 and a width of 32,
  // the dots run from 34 to 66.
  CRect dots(rect.CenterPoint().x - width / 2, rect.top + inset, 0, rect.bottom - inset);
  dots.right = dots.left + width;
  // The brushes are made on first use, so this check must come before the fill with
  // m_brGripperHorz.
  if (m_brGripperHorz.GetSafeHandle() == nullptr) CreateGripperBrushes();
  const COLORREF previousText =
      pDC->SetTextColor(bIsActive ? dovoGlobalData.m_colorBarDarkShadow : dovoGlobalData.m_colorBarShadow);
  // A monochrome pattern brush takes its two colours from the DC, so text and background colours
  // must both be set before FillRect.
  const COLORREF previousBack = pDC->SetBkColor(bIsActive ? m_clrHighlight : m_clrBarBkgnd);
  pDC->FillRect(dots, &m_brGripperHorz);
  pDC->SetBkColor(previousBack);
  pDC->SetTextColor(previousText);
  if (bIsActive) DrawOnePixelFrame(pDC, rect, dovoGlobalData.m_colorBarDarkShadow);
}

void CDovoVisualManagerXP::OnDrawMenuResizeBar(CDC* pDC, CRect rect, int nResizeFlags) {
  OnFillHighlightedArea(pDC, rect, &m_brBarBkgnd, nullptr);
  OnDrawMenuResizeGripper(pDC, rect, nResizeFlags, m_clrSeparator);
  DrawOnePixelFrame(pDC, rect, m_clrMenuLight);
}

void CDovoVisualManagerXP::OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bIsScrollDown, BOOL bIsHighlited,
                                                  BOOL /*bIsPressed*/, BOOL /*bIsDisabled*/) {
  // Grows the button by one pixel so that it also covers the row above.
  rect.top--;
  pDC->FillRect(rect, &dovoGlobalData.m_brushBarFace);
  CDovoGlyphImages::DrawCentered(pDC, bIsScrollDown ? kGlyphArrowDown : kGlyphArrowUp, rect,
                                 CDovoGlyphImages::GetStateByColor(dovoGlobalData.m_colorBarFace, TRUE));
  if (!bIsHighlited) return;
  CPen pen(PS_SOLID, 1, dovoGlobalData.m_colorBarShadow);
  CPen* previousPen = pDC->SelectObject(&pen);
  // With a null brush RoundRect draws an outline alone; a filled shape would hide the glyph.
  CGdiObject* previousBrush = pDC->SelectStockObject(NULL_BRUSH);
  rect.DeflateRect(1, 1);
  pDC->RoundRect(rect, CPoint(2, 2));
  pDC->SelectObject(previousBrush);
  // The local pen must be out of the DC before it is destroyed at the end of the method.
  pDC->SelectObject(previousPen);
}

COLORREF CDovoVisualManagerXP::OnFillCommandsListBackground(CDC* pDC, CRect rect, BOOL bIsSelected) {
  if (!bIsSelected) {
    pDC->FillRect(rect, &m_brMenuLight);
    // An image 16 wide and a margin of 3 make a column of 21 pixels. It is painted over the menu
    // fill, so the order matters.
    const int imageColumn = 2 + CDovoToolBar::GetMenuImageSize().cx + GetMenuImageGutterMargin();
    pDC->FillRect(CRect(rect.left, rect.top, rect.left + imageColumn, rect.bottom), &m_brBarBkgnd);
    return dovoGlobalData.m_colorBarText;
  }
  // With this flag the highlight starts at x = 0 instead of at the row's own left edge.
  if (m_bShadeCheckedButtons) rect.left = 0;
  OnFillHighlightedArea(pDC, rect, &m_brHighlight, nullptr);
  DrawOnePixelFrame(pDC, rect, m_clrHighlightBorder);
  return TextOn(m_clrHighlight);
}

void CDovoVisualManagerXP::OnDrawMenuArrowOnCustomizeList(CDC* pDC, CRect rectCommand, BOOL /*bSelected*/) {
  CRect arrow = rectCommand;
  // The arrow's box is one glyph wide and sits at the right end of the row.
  arrow.left = arrow.right - CDovoGlyphImages::Size().cx;
  CDovoGlyphImages::DrawCentered(pDC, kGlyphArrowRight, arrow, CDovoGlyphImages::GetStateByColor(m_clrHighlight, TRUE));
  const COLORREF line = IsDarkForText(m_clrHighlight, 127) ? RGB(255, 255, 255) : RGB(0, 0, 0);
  // FillSolidRect changes the DC's background colour, so it is saved here and put back after the
  // separator.
  const COLORREF previousBack = pDC->GetBkColor();
  // In a row 22 high the separator is 18 high, leaving two pixels free at each end.
  pDC->FillSolidRect(arrow.left - 1, rectCommand.top + 2, 1, rectCommand.Height() - 4, line);
  pDC->SetBkColor(previousBack);
}
