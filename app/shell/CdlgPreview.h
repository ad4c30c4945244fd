#pragma once
#include <afxcmn.h>
#include <afxwin.h>

#include "app/shell/CWebBrowser2.h"

// The preview's browser host: a child dialog holding the browser control
// and, in its place when plain text is shown, a rich edit; both fill it.
class CdlgPreview : public CDialog {
 public:
  CdlgPreview();

  // Shows the page at a path or address in the browser.
  void Navigate(LPCTSTR lpszAddress);
  // Hides the browser and shows the text in the rich edit instead.
  void ShowText(LPCTSTR lpszText);

  BOOL PreTranslateMessage(MSG* pMsg) override;

  CWebBrowser2 m_browser;
  CRichEditCtrl m_text;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnSize(UINT nType, int cx, int cy);
  DECLARE_MESSAGE_MAP()
};
