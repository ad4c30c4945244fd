#include <afxdlgs.h>

#include "app/shell/AddFolderFindings.h"
#include "app/shell/CMBoxPathSelectionPage.h"
#include "app/shell/ShellMessages.h"
#include "app/shell/CMyNewTreeCtl.h"
#include "app/shell/CProgressDlg.h"
#include "app/shell/ShellBars.h"
#include "resources/app/PathPageResourceIds.h"

namespace {

bool HasProgressWindow() { return ScanProgressDialog != nullptr && ScanProgressDialog->GetSafeHwnd() != nullptr; }

void ShowProgress(bool show) {
  if (!HasProgressWindow()) return;
  if (show) ScanProgressDialog->EnableWindow(TRUE);
  ScanProgressDialog->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

}  // namespace

// The list gives way to the folder: from here the scan fills the tree and
// ends the wizard, so the sheet is out of the way while it runs.
void CMBoxPathSelectionPage::OnAddFolder() {
  const CString folder =
      m_dialogs.PickFolder(this, L"Select folder containing MBOX file(s)...", ShellFileDialogs::PathBox::shown);
  if (folder.IsEmpty() || m_pFolderTree == nullptr) return;
  m_strChosenFolder = folder;
  m_wndRemoveFiles.EnableWindow(FALSE);
  m_nFolderSource = 1;
  m_frame.SourceIsFolder = 1;
  m_wndFileList.DeleteAllItems();
  ShowProgress(true);
  ::InterlockedExchange(&m_nStop, 0);
  GetParent()->ShowWindow(SW_HIDE);
  StartFolderScan();
}

void CMBoxPathSelectionPage::StartFolderScan() {
  AddFolderScanInputs inputs;
  inputs.folder = m_strChosenFolder;
  inputs.clientKey = m_strClientCode;
  inputs.tree = m_pFolderTree;
  inputs.progressText = HasProgressWindow() ? ScanProgressDialog->m_wndFolderName.GetSafeHwnd() : nullptr;
  inputs.notifyWnd = GetSafeHwnd();
  inputs.stopFlag = &m_nStop;
  m_hRootItem = nullptr;
  if (m_scan.Start(inputs)) {
    m_hRootItem = m_pFolderTree->GetRootItem();
    return;
  }
  // No scan runs, so none will close the wizard: the user gets it back.
  ShowProgress(false);
  GetParent()->ShowWindow(SW_SHOW);
}

LRESULT CMBoxPathSelectionPage::OnStopScan(WPARAM, LPARAM) {
  StopScan();
  return 1;
}

void CMBoxPathSelectionPage::StopScan() {
  ::InterlockedExchange(&m_nStop, 1);
  ShowProgress(false);
  ShowWaitText(true);
}

// Sent by the scan's worker as it ends, stopped or not; the tree is ticked
// and expanded by then. The wizard is over.
LRESULT CMBoxPathSelectionPage::OnScanDone(WPARAM, LPARAM) {
  ShowWaitText(false);
  ShowProgress(false);
  CWnd* sheet = GetParent();
  sheet->EnableWindow(TRUE);
  sheet->SetForegroundWindow();
  SayWhatTheScanMissed();
  ShowProcessPageOnMainFrame();
  if (auto* wizard = dynamic_cast<CPropertySheet*>(sheet)) wizard->EndDialog(0);
  return 1;
}

// A stopped scan found what it had time for; only a whole one may say that
// the folder holds no mailbox.
void CMBoxPathSelectionPage::SayWhatTheScanMissed() {
  const bool found = m_nStop != 0 || m_scan.FoundMailboxes();
  const CString text = AddFolderFindings(m_strChosenFolder, found, m_scan.UnfollowedLinks());
  if (!text.IsEmpty()) MessageBox(text, kMessageCaption, MB_ICONINFORMATION);
}

void CMBoxPathSelectionPage::ShowWaitText(bool show) {
  if (CWnd* waitText = GetDlgItem(IDC_PATH_PAGE_WAIT_TEXT)) waitText->ShowWindow(show ? SW_SHOW : SW_HIDE);
}
