#pragma once
#include <afxwin.h>

class CDovoToolbarButton;

// The library's MDI child frame window.
class CDovoMDIChildWnd : public CMDIChildWnd {
 public:
  // The frame may give a toolbar button's tip text; FALSE lets the bar make its own.
  virtual BOOL GetButtonToolTipText(CDovoToolbarButton* pButton, CString& strText) {
    (void)pButton;
    (void)strText;
    return FALSE;
  }

 protected:
  afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
  DECLARE_MESSAGE_MAP()
};
