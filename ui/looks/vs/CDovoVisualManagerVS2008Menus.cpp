/*
 * Draws the highlight of menu items, the rarely used items' column and the rows of the commands
 * list. MenuHighlightColors picks the gradient and border for both highlighted menu items and
 * selected list rows. FillGreyImageColumn draws the image column for list rows and for the menu
 * background. In the fallback the painting overrides hand over to the Office XP or Office 2003
 * look.
 */
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/vs/CDovoVisualManagerVS2008.h"
#include "ui/menus/CDovoCustomizeMenuButton.h"
#include "ui/looks/core/ClipShapes.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlueBottom = RGB(193, 210, 238);
constexpr COLORREF kBlueTop = RGB(239, 243, 250);
constexpr COLORREF kBlueBorder = RGB(152, 181, 226);
constexpr COLORREF kGreyColumn = RGB(241, 241, 241);
constexpr COLORREF kRarelyUsedColumn = RGB(225, 225, 225);

}  // namespace

// Themed colours are tested before blue, so a caller may pass a flag that means blue or themed and
// still get the theme's set. With neither, the border takes the same dark colour as the bottom of
// the gradient.
CDovoVisualManagerVS2008::HighlightColors CDovoVisualManagerVS2008::MenuHighlightColors(BOOL blue) const {
  if (m_bThemedColors) return {m_clrHighlight, kWhite, m_clrHighlightDn};
  if (blue) return {kBlueBottom, kBlueTop, kBlueBorder};
  return {m_clrHighlightGradientDark, m_clrHighlightGradientLight, m_clrHighlightGradientDark};
}

// FillRect leaves out the right edge, so the line lies just outside the fill: a column from 0 to
// 20 is grey on x 0 to 19 with the separator on x 20. The member pen is deselected again before
// returning.
void CDovoVisualManagerVS2008::FillGreyImageColumn(CDC* pDC, const CRect& column) {
  CBrush grey(kGreyColumn);
  pDC->FillRect(column, &grey);
  CPen* previous = pDC->SelectObject(&m_penSeparator);
  pDC->MoveTo(column.right, column.top);
  pDC->LineTo(column.right, column.bottom);
  pDC->SelectObject(previous);
}

void CDovoVisualManagerVS2008::OnHighlightMenuItem(CDC* pDC, CDovoToolbarMenuButton* pButton, CRect rect,
                                                   COLORREF& clrText) {
  if (IsFallback()) {
    CDovoVisualManagerXP::OnHighlightMenuItem(pDC, pButton, rect, clrText);
    return;
  }
  const HighlightColors colors = MenuHighlightColors(IsBlueScheme());
  // Ordinary items leave two pixels free on the left and right; a customize button is highlighted
  // over its full width.
  if (dynamic_cast<CDovoCustomizeMenuButton*>(pButton) == nullptr) rect.DeflateRect(2, 0);

  // The clip keeps the square gradient out of the rounded corners. Restoring the DC drops it
  // again, so the border below is drawn unclipped.
  const int saved = pDC->SaveDC();
  ClipToRoundRect(pDC, rect, 3, 3);
  CDovoDrawManager(*pDC).FillGradient(rect, colors.bottom, colors.top, TRUE);
  pDC->RestoreDC(saved);

  CPen pen(PS_SOLID, 1, colors.border);
  CPen* previousPen = pDC->SelectObject(&pen);
  // RoundRect fills its inside with the current brush, so a null brush is needed to keep the
  // gradient visible.
  CGdiObject* previousBrush = pDC->SelectStockObject(NULL_BRUSH);
  pDC->RoundRect(rect, CPoint(5, 5));
  pDC->SelectObject(previousBrush);
  // The pen is a local object and must leave the DC before it is destroyed.
  pDC->SelectObject(previousPen);
  clrText = GetHighlightedMenuItemTextColor(pButton);
}

void CDovoVisualManagerVS2008::OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rectRarelyUsed) {
  if (IsFallback() || !IsBlueScheme()) {
    CDovoVisualManager2003::OnHighlightRarelyUsedMenuItems(pDC, rectRarelyUsed);
    return;
  }
  rectRarelyUsed.left--;
  // Measured from the left edge already moved by one. With a left of 0, an image width of 16 and a
  // margin of 4, the strip runs from -1 to 25.
  rectRarelyUsed.right = rectRarelyUsed.left + CDovoToolBar::GetMenuImageSize().cx + 2 * GetMenuImageGutterMargin() + 2;
  CBrush grey(kRarelyUsedColumn);
  pDC->FillRect(rectRarelyUsed, &grey);
}

COLORREF CDovoVisualManagerVS2008::OnFillCommandsListBackground(CDC* pDC, CRect rect, BOOL bIsSelected) {
  if (IsFallback()) return CDovoVisualManager2003::OnFillCommandsListBackground(pDC, rect, bIsSelected);
  // Rows are painted from x 0 whatever left edge the caller passes.
  rect.left = 0;
  const BOOL blueOrThemed = IsBlueScheme() || m_bThemedColors;
  if (!bIsSelected) return FillCommandRow(pDC, rect, blueOrThemed);
  const HighlightColors colors = MenuHighlightColors(blueOrThemed);
  CDovoDrawManager(*pDC).FillGradient(rect, colors.bottom, colors.top, TRUE);
  DrawOnePixelFrame(pDC, rect, colors.border);
  // A list row has no menu button behind it, so a temporary one is made just to ask for the
  // highlighted text colour.
  CDovoToolbarMenuButton row;
  return GetHighlightedMenuItemTextColor(&row);
}

COLORREF CDovoVisualManagerVS2008::FillCommandRow(CDC* pDC, const CRect& rect, BOOL blueOrThemed) {
  pDC->FillRect(rect, &m_brMenuLight);
  CRect column = rect;
  // Counts the gutter margin once, unlike the rarely used strip: an image width of 16 and a margin
  // of 4 give a column 22 pixels wide.
  column.right = rect.left + CDovoToolBar::GetMenuImageSize().cx + GetMenuImageGutterMargin() + 2;
  if (blueOrThemed) {
    FillGreyImageColumn(pDC, column);
  } else {
    CDovoDrawManager(*pDC).FillGradient(column, m_clrToolBarGradientLight, m_clrToolBarGradientDark, FALSE);
  }
  return dovoGlobalData.m_colorBarText;
}
