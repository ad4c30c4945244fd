/*
 * Measures a sample late-evening time in the locale's format, so that views can size their time
 * boxes.
 */
#include "ui/planner/AppointmentPaintHelpers.h"

#include "ui/planner/model/PlannerLocale.h"

int WidestTimeWidth(CDC* dc) {
  const COleDateTime sample(2005, 1, 1, 23, 59, 0);
  CString text = sample.Format(L"%H") + GetLocaleTimeSeparator() + sample.Format(L"%M");
  if (!IsLocale24Hours()) text += sample.Format(L"%p");
  text.MakeLower();
  return dc->GetTextExtent(text).cx;
}
