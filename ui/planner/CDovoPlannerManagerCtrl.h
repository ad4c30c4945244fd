#pragma once
#include <afxwin.h>

// The planner window; the looks read its colours and fill mode.
class CDovoPlannerManagerCtrl : public CWnd {
 public:
  // CLR_DEFAULT leaves the colour to the look.
  COLORREF backgroundColor = CLR_DEFAULT;
  // 0 and 1 fill time slots with the look's dither; others fill them solid.
  int timeSlotFillMode = 0;
};
