#include "ui/looks/office2007/PlannerLook.h"
#include "ui/looks/office2010/CDovoVisualManager2010.h"

COLORREF CDovoVisualManager2010::OnFillPlannerCaption(CDC* pDC, CDovoPlannerView* pView, CRect rect, BOOL bIsToday,
                                                      BOOL bIsSelected, BOOL bNoBorder, BOOL bHorz) {
  if (!CanDrawImage()) {
    return CDovoVisualManager2007::OnFillPlannerCaption(pDC, pView, rect, bIsToday, bIsSelected, bNoBorder, bHorz);
  }
  const bool day = IsPlannerDayView(pView);
  const bool month = IsPlannerMonthView(pView);
  // The month view then draws its day names on its own background.
  if (month && m_bPlannerOption) return m_clrPlannerNcText;
  if (!bIsToday) {
    // Other days lie flat in the hour-line colour, sharing a line with their neighbour.
    if (month) rect.bottom--;
    if (day) rect.left++;
    // A multi view's captions also leave the line above them.
    if (IsPlannerMultiView(pView)) rect.top++;
    CBrush brush(GetPlannerDerivedViewColor(pView, FALSE, TRUE));
    pDC->FillRect(rect, &brush);
    return RGB(0, 0, 0);
  }
  FillPlannerTodayCaption(pDC, rect, m_clrPlannerTodayCaptionGradient, bHorz);
  if (!bNoBorder) {
    if (!day) rect.InflateRect(1, 0);
    DrawPlannerFrame(pDC, rect, m_clrPlannerTodayBorder);
  }
  return RGB(0, 0, 0);
}

void CDovoVisualManager2010::OnFillPlanner(CDC* pDC, CDovoPlannerView* pView, CRect rect) {
  if (!CanDrawImage()) {
    CDovoVisualManager2007::OnFillPlanner(pDC, pView, rect);
    return;
  }
  CBrush back(IsPlannerMonthView(pView) ? m_clrPlannerNcArea : GetPlannerViewBackgroundColor(pView));
  pDC->FillRect(rect, &back);
  // A day view's first column keeps the hour line at the view's left edge.
  if (!IsPlannerDayView(pView) || rect.left != pView->viewRect.left) return;
  const CRect line(rect.left, IsPlannerMultiView(pView) ? rect.top + 1 : rect.top, rect.left + 1, rect.bottom);
  CBrush brush(GetPlannerDerivedViewColor(pView, FALSE, TRUE));
  pDC->FillRect(line, &brush);
}
