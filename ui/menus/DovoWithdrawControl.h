#pragma once
#include <afxwin.h>

// Takes a control of a customization page out of use: hidden, and disabled
// so that neither its access key nor the tab order reach it.
inline void DovoWithdrawControl(CWnd& control) {
  control.ShowWindow(SW_HIDE);
  control.EnableWindow(FALSE);
}
