#include "afxpriv.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/HelpIds.h"

LRESULT CDialog::OnCommandHelp(WPARAM, LPARAM lParam) {
  if (lParam == 0 && m_nIDHelp != 0) lParam = static_cast<LPARAM>(HID_BASE_RESOURCE + m_nIDHelp);
  CWinApp* pApp = AfxGetApp();
  if (lParam == 0 || pApp == nullptr) return FALSE;
  pApp->WinHelp(static_cast<DWORD_PTR>(lParam));
  return TRUE;
}

// F1 anywhere in the dialog asks for the dialog's topic, as the Help
// button does; a dialog without one, such as a page, leaves F1 to its
// parent.
BOOL CDialog::OnHelpInfo(HELPINFO* pHelpInfo) {
  if (SendMessage(WM_COMMANDHELP) != 0) return TRUE;
  return CWnd::OnHelpInfo(pHelpInfo);
}

void CDialog::OnHelp() { SendMessage(WM_COMMANDHELP); }
