#include "ui/controls/CDovoEdit.h"

void CDovoEdit::ClosePopupDialog(BOOL /*bOK*/, DWORD_PTR /*userData*/) {
  if (m_pWndPopupDlg == nullptr) return;
  const HWND hDialog = m_pWndPopupDlg->GetSafeHwnd();
  m_pWndPopupDlg = nullptr;
  if (hDialog != nullptr) ::PostMessage(::GetParent(hDialog), WM_CLOSE, 0, 0);
}
