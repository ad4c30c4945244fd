/*
 * Fills the planner's cells, header and side areas in the style's colours, and passes the whole
 * call to the 2003 look when CanDrawImage fails. Cell filling depends on the today and selected
 * flags that PreparePlannerBackItem stores, so that call has to come first. Solid fills use either
 * the style's fixed colours or shades derived from the view's own colour, and today's frame goes
 * on top of the fill.
 */
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/PlannerLook.h"

namespace {

void FillSolid(CDC* pDC, const CRect& rect, COLORREF colour) {
  CBrush brush(colour);
  pDC->FillRect(rect, &brush);
}

// Today's two-pixel frame: inner, then inner widened by a pixel to the left, right and bottom.
void DrawTodayFrame(CDC* pDC, CRect inner, COLORREF colour) {
  DrawPlannerFrame(pDC, inner, colour);
  // The top stays put: an inner frame of (10, 10, 50, 40) is followed by (9, 10, 51, 41).
  inner.InflateRect(1, 0, 1, 1);
  DrawPlannerFrame(pDC, inner, colour);
}

}  // namespace

void CDovoVisualManager2007::OnFillPlannerWorkingHours(CDC* pDC, CDovoPlannerView* pView, CRect rect,
                                                       BOOL bWorkingHours) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnFillPlannerWorkingHours(pDC, pView, rect, bWorkingHours);
    return;
  }
  // A selected cell gets the non-working shade whatever bWorkingHours says; the 2003 look fills
  // the others.
  if (m_bPlannerBackItemSelected) {
    FillSolid(pDC, rect, GetPlannerDerivedViewColor(pView, TRUE, FALSE));
  } else {
    CDovoVisualManager2003::OnFillPlannerWorkingHours(pDC, pView, rect, bWorkingHours);
  }
  // A day view marks today in its caption only.
  if (!m_bPlannerBackItemToday || IsPlannerDayView(pView)) return;
  // Pulling the right side in by one lets the outer frame end on the original right edge: 50
  // becomes 49, then 50 again.
  rect.right--;
  DrawTodayFrame(pDC, rect, m_clrPlannerTodayBorder);
}

COLORREF CDovoVisualManager2007::OnFillPlannerUpperArea(CDC* pDC, CDovoPlannerView* pView, CRect rect,
                                                        COLORREF& clrLine) {
  if (!CanDrawImage()) return CDovoVisualManager2003::OnFillPlannerUpperArea(pDC, pView, rect, clrLine);
  FillSolid(pDC, rect, m_clrPlannerNcArea);
  clrLine = m_clrPlannerNcLine;
  return m_clrPlannerNcText;
}

void CDovoVisualManager2007::OnFillPlannerWeekBar(CDC* pDC, CDovoPlannerView* pView, CRect rect) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnFillPlannerWeekBar(pDC, pView, rect);
    return;
  }
  FillSolid(pDC, rect, m_clrPlannerNcArea);
}

void CDovoVisualManager2007::OnDrawPlannerHeader(CDC* pDC, CDovoPlannerView* pView, CRect rect) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawPlannerHeader(pDC, pView, rect);
    return;
  }
  FillSolid(pDC, rect, IsPlannerMonthView(pView) ? m_clrPlannerNcArea : GetPlannerViewBackgroundColor(pView));
}

void CDovoVisualManager2007::OnDrawPlannerHeaderPane(CDC* pDC, CDovoPlannerView* pView, CRect rect) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawPlannerHeaderPane(pDC, pView, rect);
    return;
  }
  // Only the month view parts its day names, with a line reaching past the header above and below.
  if (!IsPlannerMonthView(pView)) return;
  // The frame is one pixel wide: a pane with right 100, top 20 and bottom 40 gives (99, 18, 100,
  // 42).
  DrawPlannerFrame(pDC, CRect(rect.right - 1, rect.top - 2, rect.right, rect.bottom + 2), m_clrPlannerNcText);
}

void CDovoVisualManager2007::OnFillPlannerHeaderAllDay(CDC* pDC, CDovoPlannerView* pView, CRect rect) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnFillPlannerHeaderAllDay(pDC, pView, rect);
    return;
  }
  FillSolid(pDC, rect, GetPlannerDerivedViewColor(pView, FALSE, TRUE));
}

void CDovoVisualManager2007::OnDrawPlannerHeaderAllDayItem(CDC* pDC, CDovoPlannerView* pView, CRect rect, BOOL bIsToday,
                                                           BOOL bSelected) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawPlannerHeaderAllDayItem(pDC, pView, rect, bIsToday, bSelected);
    return;
  }
  // Moving the left side in leaves room for the outer frame: for today, a pane of (10, 10, 50, 30)
  // gets an inner frame of (11, 9, 49, 30) and an outer one of (10, 9, 50, 31).
  rect.left++;
  if (bSelected) FillSolid(pDC, rect, GetPlannerViewWorkingHourLineColor(pView));
  if (!bIsToday) return;
  rect.top--;
  rect.right--;
  DrawTodayFrame(pDC, rect, m_clrPlannerTodayBorder);
}
