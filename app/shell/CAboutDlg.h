#pragma once
#include <afxwin.h>

#include "app/shell/CMdcText.h"
#include "app/shell/CRichText.h"

// The application object's own about box: the program's name and version in
// a text box control. The frame answers the same command first, so the
// program never shows it.
class CAboutDlg : public CDialog {
 public:
  CAboutDlg();

  CMdcText m_wndText;
  // Never made as a window.
  CRichText m_richText;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
};
