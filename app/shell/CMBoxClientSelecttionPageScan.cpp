#include <shlobj.h>

#include "app/shell/CMBoxClientSelecttionPage.h"
#include "app/shell/ClientPageFolderWalk.h"
#include "app/shell/ExpandAndCheckSubtree.h"
#include "app/shell/InsertTickedItem.h"
#include "app/shell/ShellMessages.h"
#include "app/sources/MailboxDetection.h"
#include "resources/app/ClientSelectionResourceIds.h"
#include "resources/app/ShellResourceIds.h"

void CMBoxClientSelecttionPage::OnAddFolder() {
  BROWSEINFOW browse = {};
  browse.hwndOwner = m_hWnd;
  browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT | BIF_EDITBOX;
  browse.lpszTitle = L"Select folder containing MBOX file(s)...";
  wchar_t folder[MAX_PATH] = {};
  if (LPITEMIDLIST chosen = ::SHBrowseForFolderW(&browse)) {
    ::SHGetPathFromIDListW(chosen, folder);
    ::CoTaskMemFree(chosen);
  }
  StartFolderScan(folder);
}

// The dialog stays disabled until the walk says it is done.
bool CMBoxClientSelecttionPage::StartFolderScan(const CString& folder) {
  if (folder.IsEmpty() || m_scanRunning || m_pFolderTree == nullptr) return false;
  GetDlgItem(IDC_ONE_PAGE_REMOVE_FILES)->EnableWindow(FALSE);
  m_nFolderSource = 1;
  m_frame.SourceIsFolder = 1;
  m_wndFileList.DeleteAllItems();
  m_progress.Show();
  m_stopRequested = 0;
  EnableWindow(FALSE);
  m_pFolderTree->DeleteAllItems();
  const HTREEITEM root = InsertTickedItem(*m_pFolderTree, TVI_ROOT, folder, kRootFolderItem, folder, 0);
  m_scanThread.Join();  // the last walk has already said it is done
  const CString client = m_strClientCode;
  const HWND list = m_wndFileList.m_hWnd;
  const HWND tree = m_pFolderTree->m_hWnd;
  const HWND self = m_hWnd;
  volatile LONG* stopFlag = &m_stopRequested;
  m_scanRunning = m_scanThread.Start([client, folder, list, tree, root, stopFlag, self] {
    ClientPageFolderWalk(client, folder, list, tree, root, stopFlag).WalkFolder(folder);
    ::SendMessage(self, UWM_SCAN_DONE, 0, 0);
  });
  if (!m_scanRunning) {
    m_progress.Hide();
    EnableWindow(TRUE);
  }
  return m_scanRunning;
}

// The walk ends at its next look at the flag; what it inserted stays.
LRESULT CMBoxClientSelecttionPage::OnStopScan(WPARAM, LPARAM) {
  m_stopRequested = 1;
  m_progress.Hide();
  return 1;
}

LRESULT CMBoxClientSelecttionPage::OnScanDone(WPARAM, LPARAM) {
  if (!m_scanRunning) return 1;
  m_progress.Hide();
  m_scanRunning = false;
  ExpandAndCheckSubtree(*m_pFolderTree, m_pFolderTree->GetRootItem());
  EnableWindow(TRUE);
  SetForegroundWindow();
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(UWM_SHOW_PROCESS_PAGE);
  return 1;
}

// A worker blocked sending to the dialog is answered while it is waited for.
void CMBoxClientSelecttionPage::OnDestroy() {
  m_stopRequested = 1;
  m_scanRunning = false;  // the walk's last report, answered while joining, finds nothing to do
  m_scanThread.Join();
  m_progress.Destroy();
  CDovoDialog::OnDestroy();
}
