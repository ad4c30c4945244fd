#pragma once
#include "ui/planner/CDovoAppointmentDSMap.h"
#include "ui/planner/CDovoAppointmentDrawStructEx.h"

// The screen parts of an appointment, which also carry edit and text areas.
class CDovoAppointmentDSExMap : public CDovoAppointmentDSMap {
 public:
  CDovoAppointmentDrawStruct* CreateDrawStruct() const override;
  // A visible part's text area holds the point.
  BOOL HitTestText(CPoint point) const;
};
