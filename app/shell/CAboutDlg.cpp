#include "app/shell/CAboutDlg.h"

#include "resources/app/DialogResourceIds.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_ABOUTBOX_TEXT, m_wndText);
}

BOOL CAboutDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_wndText.SetWindowText(_T("Tavrel VAVI Duvari\r\nVersion 1.0"));
  // The text is there to read, not selected to be typed over.
  GetDlgItem(IDOK)->SetFocus();
  return FALSE;
}
