/*
 * Makes every part an extended draw struct, which is what lets the text hit test downcast parts
 * without a check.
 */
#include "ui/planner/CDovoAppointmentDSExMap.h"

CDovoAppointmentDrawStruct* CDovoAppointmentDSExMap::CreateDrawStruct() const {
  return new CDovoAppointmentDrawStructEx;
}

BOOL CDovoAppointmentDSExMap::HitTestText(CPoint point) const {
  for (INT_PTR i = 0; i < intervals.GetSize(); ++i) {
    const auto* part = static_cast<const CDovoAppointmentDrawStructEx*>(intervals[i].drawStruct);
    if (part->visible && part->textRect.PtInRect(point)) return TRUE;
  }
  return FALSE;
}
