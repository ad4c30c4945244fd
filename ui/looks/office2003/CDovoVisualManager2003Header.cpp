/*
 * Paints the cells and sort arrows of header controls. Both methods try the system theme first,
 * through the shared m_hThemeHeader handle, and use other drawing when it is null; the arrow also
 * falls back when the theme part fails to draw.
 */
#include "ui/controls/CDovoHeaderCtrl.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"

namespace {

// The theme's header item and sort-arrow parts.
const int kHeaderItemPart = 1;
const int kSortArrowPart = 4;

// Pressed wins over highlighted, so a cell that is both gets state 3.
int HeaderItemState(BOOL bIsPressed, BOOL bIsHighlighted) {
  if (bIsPressed) return 3;
  return bIsHighlighted ? 2 : 1;
}

}  // namespace

void CDovoVisualManager2003::OnDrawHeaderCtrlBorder(CDovoHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsPressed,
                                                    BOOL bIsHighlighted) {
  if (m_hThemeHeader != nullptr) {
    DrawThemePart(m_hThemeHeader, pDC, kHeaderItemPart, HeaderItemState(bIsPressed, bIsHighlighted), rect);
    return;
  }
  // A control that opts out of the manager's style gets the base drawing; a null control counts as
  // opted in.
  if (pCtrl != nullptr && !pCtrl->IsVisualManagerStyle()) {
    CDovoVisualManager::OnDrawHeaderCtrlBorder(pCtrl, pDC, rect, bIsPressed, bIsHighlighted);
    return;
  }
  if (bIsHighlighted) {
    OnFillHighlightedArea(pDC, rect, bIsPressed ? &m_brHighlightDn : &m_brHighlight, nullptr);
    DrawOnePixelFrame(pDC, rect, m_clrHighlightBorder);
    return;
  }
  pDC->FillRect(rect, &m_brBarBkgnd);
  DrawOnePixelFrame(pDC, rect, dovoGlobalData.m_colorBarShadow);
}

void CDovoVisualManager2003::OnDrawHeaderCtrlSortArrow(CDovoHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsUp) {
  if (dovoGlobalData.m_isWin7Plus && m_hThemeHeader != nullptr &&
      DrawThemePart(m_hThemeHeader, pDC, kSortArrowPart, bIsUp ? 1 : 2, rect)) {
    return;
  }
  CDovoVisualManager::OnDrawHeaderCtrlSortArrow(pCtrl, pDC, rect, bIsUp);
}
