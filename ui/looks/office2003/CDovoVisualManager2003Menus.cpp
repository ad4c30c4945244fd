/*
 * Draws parts of menus: the band beside rarely used items, the round button that shows all items,
 * and the rows of the commands list. The bands take their width from the menu image size and the
 * gutter margin, so they follow a change in either.
 */
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"

namespace {

constexpr COLORREF kNone = static_cast<COLORREF>(-1);

// One low channel is enough: RGB(255, 200, 90) counts as dark because of its blue.
BOOL IsDark(COLORREF colour) { return GetRValue(colour) < 101 || GetGValue(colour) < 101 || GetBValue(colour) < 101; }

}  // namespace

void CDovoVisualManager2003::OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rectRarelyUsed) {
  if (IsFallback()) {
    // The Office XP band narrows the rectangle to the image column itself.
    CDovoVisualManagerXP::OnHighlightRarelyUsedMenuItems(pDC, rectRarelyUsed);
    return;
  }
  rectRarelyUsed.left--;
  // With images 16 wide and a margin of 3, the band is 16 + 2 + 6 = 24 pixels wide, counted from
  // the shifted left edge.
  rectRarelyUsed.right = rectRarelyUsed.left + CDovoToolBar::GetMenuImageSize().cx + 2 + 2 * GetMenuImageGutterMargin();
  CDovoDrawManager(*pDC).FillGradient(rectRarelyUsed, m_clrMenuRarelyUsed, m_clrToolBarGradientDark, FALSE);
}

void CDovoVisualManager2003::OnDrawShowAllMenuItems(CDC* pDC, CRect rect, CDovoButtonState state) {
  // The row shrinks to a centred square: one from 0 to 100 that is 16 high becomes 42 to 58.
  const int side = rect.Height();
  rect.left = (rect.left + rect.right) / 2 - side / 2;
  rect.right = rect.left + side;
  if (!IsFallback()) {
    CRect circle = rect;
    circle.DeflateRect(1, 1);
    CDovoDrawManager(*pDC).DrawEllipse(circle, m_clrMenuLight, m_clrToolBarGradientDark);
  }
  // The base drawing comes last so that it lands on top of the circle.
  CDovoVisualManager::OnDrawShowAllMenuItems(pDC, rect, state);
}

int CDovoVisualManager2003::GetShowAllMenuItemsHeight(CDC* pDC, const CSize& size) {
  return CDovoVisualManager::GetShowAllMenuItemsHeight(pDC, size) + 4;
}

COLORREF CDovoVisualManager2003::OnFillCommandsListBackground(CDC* pDC, CRect rect, BOOL bIsSelected) {
  if (IsFallback()) return CDovoVisualManagerXP::OnFillCommandsListBackground(pDC, rect, bIsSelected);
  if (!bIsSelected) {
    pDC->FillRect(rect, &m_brMenuLight);
    const int imageColumn = 2 + CDovoToolBar::GetMenuImageSize().cx + GetMenuImageGutterMargin();
    CDovoDrawManager(*pDC).FillGradient(CRect(rect.left, rect.top, rect.left + imageColumn, rect.bottom),
                                        m_clrToolBarGradientLight, m_clrToolBarGradientDark, FALSE);
    return dovoGlobalData.m_colorBarText;
  }
  // The selection starts at x = 0, whatever left edge was passed in.
  rect.left = 0;
  const COLORREF fill = m_clrHighlightMenuItem != kNone ? m_clrHighlightMenuItem : m_clrHighlight;
  CBrush brush(fill);
  pDC->FillRect(rect, &brush);
  DrawOnePixelFrame(pDC, rect, m_clrHighlightBorder);
  // The text colour follows the fill actually used, so it stays readable with either highlight
  // colour.
  return IsDark(fill) ? RGB(255, 255, 255) : RGB(0, 0, 0);
}
