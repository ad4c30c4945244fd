#pragma once
#include <exdisp.h>

#include "platform/mfc/CFormView.h"

// A view that is a browser control filling its client area. The view is a
// plain window, not a dialog template; the control is made with it.
class CHtmlView : public CFormView {
  DECLARE_DYNCREATE(CHtmlView)

 public:
  CHtmlView();
  ~CHtmlView() override;

  // FALSE, with the view gone, when the browser control cannot be made.
  BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
              UINT nID, CCreateContext* pContext = nullptr) override;

  CWnd m_wndBrowser;                      // the control's window
  IWebBrowser2* m_pBrowserApp = nullptr;  // the control's object; an owned reference while the view stands

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  void ReleaseBrowser();
};
