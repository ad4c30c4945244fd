/*
 * Forwards a popup dialog's requests to its edit, doing nothing when the edit has no window.
 */
#include "ui/controls/CDovoParentEditPtr.h"

#include "ui/controls/CDovoEdit.h"

void CDovoParentEditPtr::ClosePopupDialog(LPCTSTR text, BOOL ok, DWORD_PTR userData) {
  if (m_pEdit->GetSafeHwnd() == nullptr) return;
  // The text goes in before the edit is told to close, and only on acceptance; a null text leaves
  // the edit unchanged.
  if (text != nullptr && ok) m_pEdit->SetWindowText(text);
  m_pEdit->ClosePopupDialog(ok, userData);
}

void CDovoParentEditPtr::Detach() { m_pEdit->m_pWndPopupDlg = nullptr; }

CWnd* CDovoParentEditPtr::GetParentArea(CRect& rectParentBtn) {
  if (m_pEdit->GetSafeHwnd() == nullptr) return nullptr;
  m_pEdit->GetWindowRect(rectParentBtn);
  m_pEdit->ScreenToClient(rectParentBtn);
  return m_pEdit;
}

void CDovoParentEditPtr::GetParentText(CString& text) {
  if (m_pEdit->GetSafeHwnd() != nullptr) m_pEdit->GetWindowText(text);
}
