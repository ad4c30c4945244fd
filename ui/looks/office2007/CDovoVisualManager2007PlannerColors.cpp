/*
 * Works out the planner's colours, mostly by scaling the saturation and value of the view's
 * background colour, so that one base colour yields matching fills, lines and text. Without a
 * drawable style the colour and flag queries are answered by the 2003 look. PreparePlannerBackItem
 * only stores the state that the next cell fill reads.
 */
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/PlannerLook.h"

namespace {

// The planner's option bits: what its views draw for the 2007 look.
constexpr DWORD kPlannerDrawFlags = 0x6F1F;
// Bit 2 of an appointment's drawing flags: a selected appointment keeps its own colours.
constexpr DWORD kKeepSelectedColours = 0x4;

}  // namespace

COLORREF CDovoVisualManager2007::GetPlannerWorkingHoursColor(CDovoPlannerView* pView) {
  if (!CanDrawImage()) return CDovoVisualManager2003::GetPlannerWorkingHoursColor(pView);
  return RGB(255, 255, 255);
}

COLORREF CDovoVisualManager2007::GetPlannerNonWorkingHoursColor(CDovoPlannerView* pView) {
  if (!CanDrawImage()) return CDovoVisualManager2003::GetPlannerNonWorkingHoursColor(pView);
  const COLORREF base = GetPlannerViewBackgroundColor(pView);
  // The day view uses the same pair of factors as the non-working case of
  // GetPlannerDerivedViewColor; the other views use those of its darker case.
  return IsPlannerDayView(pView) ? ScaleSaturationAndValue(base, 0.2, 1.14) : ScaleSaturationAndValue(base, 0.77, 1.03);
}

COLORREF CDovoVisualManager2007::GetPlannerDerivedViewColor(CDovoPlannerView* pView, BOOL bNonWorking, BOOL bDarker) {
  if (!CanDrawImage()) return CDovoVisualManager2003::GetPlannerDerivedViewColor(pView, bNonWorking, bDarker);
  const COLORREF base = GetPlannerViewBackgroundColor(pView);
  // bDarker is tested first and wins when both flags are set. The all-day header asks for this
  // shade, a selected cell for the next one.
  if (bDarker) return ScaleSaturationAndValue(base, 0.77, 1.03);
  if (bNonWorking) return ScaleSaturationAndValue(base, 0.2, 1.14);
  return ScaleSaturationAndValue(base, 0.34, 1.12);
}

COLORREF CDovoVisualManager2007::GetPlannerViewWorkingHourLineColor(CDovoPlannerView* pView) {
  if (!CanDrawImage()) return CDovoVisualManager2003::GetPlannerViewWorkingHourLineColor(pView);
  // This shade also fills a selected item in the all-day header.
  return ScaleSaturationAndValue(GetPlannerViewBackgroundColor(pView), 1.88, 0.56);
}

COLORREF CDovoVisualManager2007::GetPlannerViewNonWorkingHourLineColor(CDovoPlannerView* pView) {
  if (!CanDrawImage()) return CDovoVisualManager2003::GetPlannerViewNonWorkingHourLineColor(pView);
  return ScaleSaturationAndValue(GetPlannerViewBackgroundColor(pView), 1.6, 0.85);
}

COLORREF CDovoVisualManager2007::GetPlannerAppointmentTimeColor(CDovoPlannerView* pView, BOOL bSelected, BOOL bSecond,
                                                                DWORD dwDrawFlags) {
  if (!CanDrawImage()) {
    return CDovoVisualManager2003::GetPlannerAppointmentTimeColor(pView, bSelected, bSecond, dwDrawFlags);
  }
  // Flags 0x3 lack bit 0x4, so a selected appointment gets CLR_DEFAULT; with 0x6 it gets the
  // derived shade like an unselected one.
  if (bSelected && (dwDrawFlags & kKeepSelectedColours) == 0) return CLR_DEFAULT;
  return ScaleSaturationAndValue(GetPlannerViewBackgroundColor(pView), 1.88, 0.5);
}

DWORD CDovoVisualManager2007::GetPlannerDrawFlags() const {
  return CanDrawImage() ? kPlannerDrawFlags : CDovoVisualManager2003::GetPlannerDrawFlags();
}

// Kept also outside the style: the planner sets the state before each cell, whichever look fills it.
void CDovoVisualManager2007::PreparePlannerBackItem(BOOL bIsToday, BOOL bSelected) {
  m_bPlannerBackItemToday = bIsToday;
  m_bPlannerBackItemSelected = bSelected;
}
