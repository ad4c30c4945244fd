/*
 * Paints popup windows, their borders and their buttons from the manager's menu and highlight
 * colours. In low-colour mode the background, the square border and the buttons go to the base
 * manager, while the rounded border does not test for that mode. A button's fill and its border
 * come from two separate calls that test the same hot and pushed states, so a change to one test
 * has to be made in the other too.
 */
#include "ui/controls/CDovoButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"

void CDovoVisualManagerXP::OnErasePopupWindowBackground(CDC* pDC, CRect rect) {
  if (IsLowColor()) {
    CDovoVisualManager::OnErasePopupWindowBackground(pDC, rect);
    return;
  }
  pDC->FillRect(rect, &m_brMenuLight);
}

void CDovoVisualManagerXP::OnDrawPopupWindowBorder(CDC* pDC, CRect rect) {
  if (IsLowColor()) {
    CDovoVisualManager::OnDrawPopupWindowBorder(pDC, rect);
    return;
  }
  DrawOnePixelFrame(pDC, rect, m_clrMenuBorder);
  rect.DeflateRect(1, 1);
  DrawOnePixelFrame(pDC, rect, m_clrMenuLight);
}

void CDovoVisualManagerXP::OnDrawPopupWindowRoundedBorder(CDC* pDC, CRect rect, int nRadius) {
  CPen outer(PS_SOLID, 1, m_clrMenuBorder);
  CPen inner(PS_SOLID, 1, m_clrMenuLight);
  CPen* oldPen = pDC->SelectObject(&outer);
  // RoundRect fills its inside with the selected brush, so the null brush is what keeps the
  // background already painted there.
  CGdiObject* oldBrush = pDC->SelectStockObject(NULL_BRUSH);
  pDC->RoundRect(rect, CPoint(nRadius + 1, nRadius + 1));
  rect.DeflateRect(1, 1);
  pDC->SelectObject(&inner);
  pDC->RoundRect(rect, CPoint(nRadius, nRadius));
  pDC->SelectObject(oldBrush);
  // Both pens are locals, so the old pen has to be back in the DC before they are destroyed.
  pDC->SelectObject(oldPen);
}

void CDovoVisualManagerXP::OnErasePopupWindowButton(CDC* pDC, CRect rect, CDovoButton* pButton) {
  if (IsLowColor() || pButton == nullptr) {
    CDovoVisualManager::OnErasePopupWindowButton(pDC, rect, pButton);
    return;
  }
  const BOOL hot = pButton->IsHighlighted();
  const BOOL pushed = pButton->IsPushed();
  if (hot || pushed) {
    // The pressed fill needs both states: a button that is only hovered, or pushed while the mouse
    // is elsewhere, gets the plain highlight.
    pDC->FillRect(rect, hot && pushed ? &m_brHighlightDn : &m_brHighlight);
  } else {
    pButton->OnDrawParentBackground(pDC, rect);
  }
}

void CDovoVisualManagerXP::OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CDovoButton* pButton) {
  if (IsLowColor() || pButton == nullptr) {
    CDovoVisualManager::OnDrawPopupWindowButtonBorder(pDC, rect, pButton);
    return;
  }
  if (pButton->IsHighlighted() || pButton->IsPushed()) DrawOnePixelFrame(pDC, rect, m_clrHighlightBorder);
}

void CDovoVisualManagerXP::GetSmartDockingBaseMarkerColors(COLORREF& clrBaseBackground, COLORREF& clrBaseBorder) {
  clrBaseBackground = m_clrBarBkgnd;
  clrBaseBorder = m_clrMenuBorder;
}
