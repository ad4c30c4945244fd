/*
 * Returns a part to the empty, hidden state it is constructed in.
 */
#include "ui/planner/CDovoAppointmentDrawStruct.h"

void CDovoAppointmentDrawStruct::Reset() {
  rect.SetRectEmpty();
  border = 0;
  visible = FALSE;
}
