#pragma once
#include <afxwin.h>

// The library's date-time picker, painted through the current look.
class CDovoDateTimeCtrl : public CWnd {
 public:
  // The drop button covers the control's border above and below it.
  BOOL m_bTallDropButton = FALSE;
};
