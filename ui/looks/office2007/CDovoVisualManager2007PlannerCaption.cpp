/*
 * Paints the day captions of the planner and chooses the colour of the text on them. Today gets
 * the style's gradient and border, while other days get shades worked out from the view's own
 * colour. The day and month views adjust the rectangle or the border, and the border is drawn
 * last, over the fill.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/PlannerLook.h"

namespace {

// Any other day: four paler shades of the view's colour.
void FillOtherDayCaption(CDC* pDC, const CRect& rect, COLORREF base, BOOL bHorz) {
  const COLORREF shade1 = ScaleSaturationAndValue(base, 0.48, 1.08);
  const COLORREF shade2 = ScaleSaturationAndValue(base, 0.37, 1.1);
  const COLORREF shade3 = ScaleSaturationAndValue(base, 0.2, 1.12);
  const COLORREF shade4 = ScaleSaturationAndValue(base, 0.4, 1.09);
  CDovoDrawManager draw(*pDC);
  // The shades swap places between the two directions, so the list for one cannot be reused for
  // the other.
  if (bHorz) {
    draw.Fill4ColorsGradient(rect, shade4, shade3, shade2, shade1, TRUE, 50);
  } else {
    draw.Fill4ColorsGradient(rect, shade3, shade4, shade1, shade2, FALSE, 50);
  }
}

}  // namespace

COLORREF CDovoVisualManager2007::OnFillPlannerCaption(CDC* pDC, CDovoPlannerView* pView, CRect rect, BOOL bIsToday,
                                                      BOOL bIsSelected, BOOL bNoBorder, BOOL bHorz) {
  if (!CanDrawImage()) {
    return CDovoVisualManager2003::OnFillPlannerCaption(pDC, pView, rect, bIsToday, bIsSelected, bNoBorder, bHorz);
  }
  const bool day = IsPlannerDayView(pView);
  const bool month = IsPlannerMonthView(pView);
  // The month view then draws its day numbers on its own background.
  if (month && m_bPlannerOption) return m_clrPlannerNcText;
  // The day view leaves a one-pixel margin around an ordinary day, so (10, 10, 50, 30) is filled
  // as (11, 11, 49, 29).
  if (!bIsToday && day) rect.DeflateRect(1, 1);
  if (!bIsToday && month) rect.bottom--;
  // CLR_NONE stands for no border and stays in place for an ordinary day in the day view.
  COLORREF border = CLR_NONE;
  if (bIsToday) {
    FillPlannerTodayCaption(pDC, rect, m_clrPlannerTodayCaptionGradient, bHorz);
    border = m_clrPlannerTodayBorder;
  } else {
    const COLORREF base = GetPlannerViewBackgroundColor(pView);
    FillOtherDayCaption(pDC, rect, base, bHorz);
    if (!day) border = base;
  }
  if (border != CLR_NONE && !bNoBorder) {
    // Neighbouring captions share their side lines.
    if (!day) rect.InflateRect(1, 0);
    DrawPlannerFrame(pDC, rect, border);
  }
  return RGB(0, 0, 0);
}

// Under the style the call goes straight to the base class and skips the 2003 look's version.
void CDovoVisualManager2007::OnDrawPlannerCaptionText(CDC* pDC, CDovoPlannerView* pView, CRect rect,
                                                      const CString& strText, COLORREF clrText, int nAlign,
                                                      BOOL bHighlight) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawPlannerCaptionText(pDC, pView, rect, strText, clrText, nAlign, bHighlight);
    return;
  }
  // The caption's own fill marks the day: the text is never highlighted.
  CDovoVisualManager::OnDrawPlannerCaptionText(pDC, pView, rect, strText, clrText, nAlign, FALSE);
}
