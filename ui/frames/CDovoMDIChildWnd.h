#pragma once
#include <afxwin.h>

class CDovoDockingControlBar;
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

  // The docking pane the child shows as its document; null when it shows
  // a view. Not owned: the pane goes back to its dock site.
  CDovoDockingControlBar* m_pHostedBar = nullptr;

 protected:
  afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
  DECLARE_MESSAGE_MAP()
};
