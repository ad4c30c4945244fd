/*
 * Keeps the OK button in step with the name edit: each change of the text runs a data exchange,
 * and the button follows the string that comes out of it.
 */
#include "ui/menus/CToolbarNameDlg.h"

BEGIN_MESSAGE_MAP(CToolbarNameDlg, CDialog)
ON_EN_CHANGE(CToolbarNameDlg::kNameEdit, OnUpdateToolbarName)
END_MESSAGE_MAP()

CToolbarNameDlg::CToolbarNameDlg(CWnd* pParent) : CDialog(CToolbarNameDlg::IDD, pParent) {}

void CToolbarNameDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDOK, m_btnOk);
  DDX_Text(pDX, kNameEdit, m_strToolbarName);
}

BOOL CToolbarNameDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CWnd* pMainWnd = AfxGetMainWnd();
  if (pMainWnd != nullptr && (pMainWnd->GetExStyle() & WS_EX_LAYOUTRTL) != 0) ModifyStyleEx(0, WS_EX_LAYOUTRTL);
  // The base call has already attached m_btnOk through DoDataExchange. A name set beforehand
  // starts with OK enabled.
  m_btnOk.EnableWindow(!m_strToolbarName.IsEmpty());
  return TRUE;
}

void CToolbarNameDlg::OnUpdateToolbarName() {
  UpdateData(TRUE);
  m_btnOk.EnableWindow(!m_strToolbarName.IsEmpty());
}
