/*
 * Paints a planner's caption and time-line strips as a highlight fill closed by a line along the
 * bottom edge. Only today's caption is drawn here; a caption for another day goes to the base
 * manager, which also picks its text colour.
 */
#include "ui/looks/officexp/CDovoVisualManagerXP.h"

void CDovoVisualManagerXP::DrawBottomLine(CDC* pDC, const CRect& rect, CPen& pen) {
  CPen* oldPen = pDC->SelectObject(&pen);
  pDC->MoveTo(rect.left, rect.bottom);
  pDC->LineTo(rect.right, rect.bottom);
  pDC->SelectObject(oldPen);
}

COLORREF CDovoVisualManagerXP::OnFillPlannerCaption(CDC* pDC, CDovoPlannerView* pView, CRect rect, BOOL bIsToday,
                                                    BOOL bIsSelected, BOOL bNoBorder, BOOL bHorz) {
  if (!bIsToday) {
    return CDovoVisualManager::OnFillPlannerCaption(pDC, pView, rect, FALSE, bIsSelected, bNoBorder, bHorz);
  }
  // The rectangle is a by-value copy, so shrinking it moves both the fill and the line in by one
  // pixel and leaves the caller's rectangle alone.
  rect.DeflateRect(1, 1);
  pDC->FillRect(rect, &m_brHighlight);
  DrawBottomLine(pDC, rect, m_penHighlightBorder);
  return dovoGlobalData.m_colorBtnText;
}

void CDovoVisualManagerXP::OnDrawPlannerTimeLine(CDC* pDC, CDovoPlannerView* /*pView*/, CRect rect) {
  pDC->FillRect(rect, &m_brHighlight);
  DrawBottomLine(pDC, rect, m_penSeparator);
}
