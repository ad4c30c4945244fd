#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/office2007/PlannerLook.h"
#include "ui/looks/office2010/CDovoVisualManager2010.h"

namespace {

// Today's caption: each half runs from its start colour to its finish colour and back.
void FillTodayCaption(CDC* pDC, const CRect& rect, const COLORREF (&colours)[4], BOOL bHorz) {
  CDovoDrawManager draw(*pDC);
  CRect first = rect;
  CRect second = rect;
  if (bHorz) {
    first.bottom = second.top = rect.CenterPoint().y;
    draw.Fill4ColorsGradient(first, colours[0], colours[1], colours[1], colours[0], FALSE, 50);
    draw.Fill4ColorsGradient(second, colours[2], colours[3], colours[3], colours[2], FALSE, 50);
  } else {
    first.right = second.left = rect.CenterPoint().x;
    draw.Fill4ColorsGradient(first, colours[1], colours[0], colours[0], colours[1], TRUE, 50);
    draw.Fill4ColorsGradient(second, colours[3], colours[2], colours[2], colours[3], TRUE, 50);
  }
}

}  // namespace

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
    CBrush brush(GetPlannerDerivedViewColor(pView, FALSE, TRUE));
    pDC->FillRect(rect, &brush);
    return RGB(0, 0, 0);
  }
  FillTodayCaption(pDC, rect, m_clrPlannerTodayCaptionGradient, bHorz);
  if (!bNoBorder) {
    if (!day) rect.InflateRect(1, 0);
    DrawPlannerFrame(pDC, rect, m_clrPlannerTodayBorder);
  }
  return RGB(0, 0, 0);
}
