#include "platform/mfc/CCommonDialog.h"

IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)

void CCommonDialog::OnOK() { Default(); }

void CCommonDialog::OnCancel() { Default(); }

UINT_PTR CALLBACK AfxCommDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM) {
  if (message != WM_INITDIALOG) return 0;
  CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
  // TRUE: the system shows the dialog and gives the focus as usual.
  if (pWnd == nullptr || !pWnd->IsKindOf(RUNTIME_CLASS(CDialog))) return TRUE;
  return static_cast<CDialog*>(pWnd)->OnInitDialog();
}
