#include "ui/controls/CDovoEdit.h"

#include "ui/foundation/DovoRegisteredMessages.h"

BEGIN_MESSAGE_MAP(CDovoEdit, CEdit)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLVMMODE, OnSetControlVMMode)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLAERO, OnSetControlAero)
END_MESSAGE_MAP()

void CDovoEdit::ClosePopupDialog(BOOL /*bOK*/, DWORD_PTR /*userData*/) {
  if (m_pWndPopupDlg == nullptr) return;
  const HWND hDialog = m_pWndPopupDlg->GetSafeHwnd();
  m_pWndPopupDlg = nullptr;
  if (hDialog != nullptr) ::PostMessage(::GetParent(hDialog), WM_CLOSE, 0, 0);
}

LRESULT CDovoEdit::OnSetControlVMMode(WPARAM wParam, LPARAM /*lParam*/) {
  m_bVisualManagerStyle = static_cast<BOOL>(wParam);
  return 0;
}

LRESULT CDovoEdit::OnSetControlAero(WPARAM wParam, LPARAM /*lParam*/) {
  m_bOnGlass = static_cast<BOOL>(wParam);
  return 0;
}
