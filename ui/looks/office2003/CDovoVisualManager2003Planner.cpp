/*
 * Colours the planner: today's caption, the time line, and the working and non-working hours with
 * the shades derived from them. An hour colour of CLR_DEFAULT is replaced by the control's
 * background colour, and if that is unset too, by m_clrPlannerDefault. Under IsFallback() the
 * drawing methods go to a base class instead.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/CDovoPlannerView.h"

COLORREF CDovoVisualManager2003::OnFillPlannerCaption(CDC* pDC, CDovoPlannerView* pView, CRect rect, BOOL bIsToday,
                                                      BOOL bIsSelected, BOOL bNoBorder, BOOL bHorz) {
  // Only today's caption is special; the other days look as they do in the XP style.
  if (IsFallback() || !bIsToday) {
    return CDovoVisualManagerXP::OnFillPlannerCaption(pDC, pView, rect, bIsToday, bIsSelected, bNoBorder, bHorz);
  }
  // The outer pixel on each side stays unpainted, and the bottom line below is placed inside the
  // smaller rectangle.
  rect.DeflateRect(1, 1);
  CDovoDrawManager(*pDC).FillGradient(rect, m_clrPlannerTodayCaption, dovoGlobalData.m_colorFace, bHorz, 0, 0);
  DrawBottomLine(pDC, rect, m_penPlannerTodayLine);
  return dovoGlobalData.m_colorBtnText;
}

void CDovoVisualManager2003::OnDrawPlannerTimeLine(CDC* pDC, CDovoPlannerView* pView, CRect rect) {
  if (IsFallback()) {
    CDovoVisualManagerXP::OnDrawPlannerTimeLine(pDC, pView, rect);
    return;
  }
  CDovoDrawManager(*pDC).FillGradient(rect, m_clrPlannerTodayCaption, dovoGlobalData.m_colorFace, TRUE, 0, 0);
  DrawBottomLine(pDC, rect, m_penPlannerTodayLine);
}

void CDovoVisualManager2003::OnFillPlannerWorkingHours(CDC* pDC, CDovoPlannerView* pView, CRect rect,
                                                       BOOL bWorkingHours) {
  if (IsFallback()) {
    CDovoVisualManager::OnFillPlannerWorkingHours(pDC, pView, rect, bWorkingHours);
    return;
  }
  COLORREF colour = bWorkingHours ? GetPlannerWorkingHoursColor(pView) : GetPlannerNonWorkingHoursColor(pView);
  // CLR_DEFAULT is a marker and no real colour, so it must be replaced before a brush is made from
  // it.
  if (colour == CLR_DEFAULT) colour = GetPlannerViewBackgroundColor(pView);
  CBrush brush(colour);
  pDC->FillRect(rect, &brush);
}

COLORREF CDovoVisualManager2003::GetPlannerDerivedViewColor(CDovoPlannerView* pView, BOOL bNonWorking, BOOL bDarker) {
  if (IsFallback()) return CDovoVisualManagerXP::GetPlannerDerivedViewColor(pView, bNonWorking, bDarker);
  COLORREF colour = bNonWorking ? GetPlannerNonWorkingHoursColor(pView) : GetPlannerWorkingHoursColor(pView);
  if (colour == CLR_DEFAULT) colour = GetPlannerViewBackgroundColor(pView);
  // The percentage applies to the resolved colour, so a view without colours of its own gets
  // shades of m_clrPlannerDefault.
  return CDovoDrawManager::ScaleColorPercent(colour, bDarker ? 85 : 95);
}

COLORREF CDovoVisualManager2003::GetPlannerNonWorkingColor(COLORREF clr) {
  // White skips the calculation and takes the face colour.
  if (clr == RGB(255, 255, 255)) return dovoGlobalData.m_colorFace;
  double hue = 0.0;
  double saturation = 0.0;
  double lightness = 0.0;
  CDovoDrawManager::RGBtoHSL(clr, &hue, &saturation, &lightness);
  // A saturated colour keeps more of its lightness but turns its hue instead.
  if (saturation == 1.0) {
    lightness *= 0.95;
    hue *= 0.84;
  } else {
    // A lightness of 0.5 becomes 0.42 here with the hue unchanged, against 0.475 in the branch
    // above.
    lightness *= 0.84;
  }
  // Lightness comes before saturation in this call, the reverse of the order in RGBtoHSL.
  return CDovoDrawManager::HLStoRGB(hue, lightness, saturation);
}

COLORREF CDovoVisualManager2003::GetPlannerViewBackgroundColor(CDovoPlannerView* pView) {
  // A missing view or control counts as having no background colour.
  const COLORREF colour = pView != nullptr && pView->ctrl != nullptr ? pView->ctrl->backgroundColor : CLR_DEFAULT;
  return colour == CLR_DEFAULT ? m_clrPlannerDefault : colour;
}
