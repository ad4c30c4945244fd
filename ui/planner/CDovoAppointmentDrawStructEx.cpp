/*
 * Clears the base fields as well as those the extended part adds.
 */
#include "ui/planner/CDovoAppointmentDrawStructEx.h"

void CDovoAppointmentDrawStructEx::Reset() {
  CDovoAppointmentDrawStruct::Reset();
  partial = 0;
  editRect.SetRectEmpty();
  textRect.SetRectEmpty();
}
