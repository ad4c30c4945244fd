#pragma once
#include <afxwin.h>

// The library's month calendar.
class CDovoCalendar : public CWnd {
 public:
  // Set by the library's control-look message: the calendar draws in the look's style.
  BOOL m_bVisualManagerStyle = FALSE;
};
