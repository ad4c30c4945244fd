#include <afxres.h>

#include "app/shell/CMSGFinalDialog.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/ShellMessages.h"

namespace {

// Where the Office 365 destination's server is set; nothing is built in.
const TCHAR kSettingsSection[] = _T("Settings");
const TCHAR kOffice365HostEntry[] = _T("Office365Host");
const TCHAR kOffice365PortEntry[] = _T("Office365Port");

void Wipe(CString& secret) {
  if (!secret.IsEmpty()) ::SecureZeroMemory(secret.GetBuffer(), secret.GetLength() * sizeof(TCHAR));
  secret.ReleaseBuffer(0);
  secret.Empty();
}

}  // namespace

// Modal; the sheet stays up, hidden, while the save runs and is ended by
// the save's end or a stop.
void CMainFrame::OnSave() {
  // A stopped save ends its current message before its thread is done.
  if (m_pSaveSheet->GetSafeHwnd() != nullptr || m_bSaveRunning) return;
  m_saveOptions.Office365Host = AfxGetApp()->GetProfileString(kSettingsSection, kOffice365HostEntry);
  m_saveOptions.Office365Port = AfxGetApp()->GetProfileInt(kSettingsSection, kOffice365PortEntry, 993);
  m_pSaveSheet->DoModal();
}

void CMainFrame::EndSaveWizard() {
  if (m_pSaveSheet->GetSafeHwnd() != nullptr) m_pSaveSheet->SendMessage(UWM_END_SAVE_WIZARD);
}

LRESULT CMainFrame::OnSaveStarted(WPARAM, LPARAM) {
  if (m_pSaveSheet->GetSafeHwnd() != nullptr)
    m_pSaveSheet->PostMessage(PSM_SETWIZBUTTONS, 0, PSWIZB_BACK | PSWIZB_FINISH);
  return 0;
}

// The save is over (lParam, when given, its outcome, valid during the
// call): the account's password goes with it.
LRESULT CMainFrame::OnSaveWizardDone(WPARAM, LPARAM lParam) {
  if (lParam != 0) m_saveOutcome = *reinterpret_cast<const SaveOutcome*>(lParam);
  m_bSaveRunning = false;
  EndSaveWizard();
  ForgetOffice365Password();
  return 0;
}

void CMainFrame::ForgetOffice365Password() {
  Wipe(m_saveOptions.Office365Password);
  m_pSaveSheet->m_pDestinationPage->ForgetPassword();
}

// lParam, when given, is the save's outcome, valid during the call.
LRESULT CMainFrame::OnShowPstFinish(WPARAM, LPARAM lParam) {
  if (lParam != 0) m_saveOutcome = *reinterpret_cast<const SaveOutcome*>(lParam);
  m_pstFinishDialog.DoModal();
  return 0;
}

LRESULT CMainFrame::OnShowSaveFinish(WPARAM, LPARAM lParam) {
  if (lParam != 0) m_saveOutcome = *reinterpret_cast<const SaveOutcome*>(lParam);
  CMSGFinalDialog finish(m_saveOptions, m_saveOutcome, m_saveOutcome.emlFiles, this);
  finish.DoModal();
  return 0;
}
