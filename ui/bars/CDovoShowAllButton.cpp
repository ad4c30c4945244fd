/*
 * Paints and measures a menu item through the current visual manager, which supplies the glyph,
 * the border and the row height.
 */
#include "ui/bars/CDovoShowAllButton.h"

#include "ui/looks/core/CDovoVisualManager.h"

IMPLEMENT_DYNCREATE(CDovoShowAllButton, CDovoToolbarMenuButton)

void CDovoShowAllButton::OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* /*pImages*/, BOOL /*bHorz*/,
                                BOOL /*bCustomizeMode*/, BOOL bHighlight, BOOL /*bDrawBorder*/,
                                BOOL /*bGrayDisabledButtons*/) {
  const BOOL pressed = (m_nStyle & (TBBS_CHECKED | TBBS_PRESSED)) != 0;
  CDovoVisualManager::CDovoButtonState state = CDovoVisualManager::ButtonsIsRegular;
  // For the glyph the highlight outranks the pressed state, while for the border below the order
  // is reversed: an item both hot and pressed gets the highlighted glyph inside a pressed border.
  if (bHighlight) {
    state = CDovoVisualManager::ButtonsIsHighlighted;
  } else if (pressed) {
    state = CDovoVisualManager::ButtonsIsPressed;
  }
  DrawButtonState(pDC, rect, bHighlight, FALSE);
  CRect glyph = rect;
  glyph.DeflateRect(1, 1);
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  look->OnDrawShowAllMenuItems(pDC, glyph, state);
  // An item neither pressed nor hot gets no border.
  if (pressed) {
    look->OnDrawButtonBorder(pDC, this, glyph, CDovoVisualManager::ButtonsIsPressed);
  } else if (bHighlight) {
    look->OnDrawButtonBorder(pDC, this, glyph, CDovoVisualManager::ButtonsIsHighlighted);
  }
}

CSize CDovoShowAllButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL /*bHorz*/) {
  return CSize(50, CDovoVisualManager::GetInstance()->GetShowAllMenuItemsHeight(pDC, sizeDefault));
}
