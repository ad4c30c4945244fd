#include "app/shell/CMainFrame.h"
#include "app/shell/FindFolderItem.h"
#include "app/shell/ShellMessages.h"
#include "resources/app/DialogResourceIds.h"

// The gate opens too, so a search paused by the stop question sees the stop.
LRESULT CMainFrame::OnStopEmlSearch(WPARAM, LPARAM) {
  m_workers.StopSearch();
  if (CWnd* stop = m_searchDialog.GetDlgItem(IDC_SEARCH_EML_STOP)) stop->EnableWindow(FALSE);
  return 0;
}

LRESULT CMainFrame::OnPauseEmlSearch(WPARAM wParam, LPARAM) {
  m_workers.PauseSearch(wParam == 1);
  return 0;
}

LRESULT CMainFrame::OnEmlSearchStarted(WPARAM, LPARAM) {
  m_searchDialog.ShowSearchRunning();
  return 0;
}

LRESULT CMainFrame::OnEmlSearchDone(WPARAM, LPARAM) {
  if (!m_searchDialog.ShowSearchEnded())
    MessageBox(_T("No EML folder found during this search."), kMessageCaption, MB_ICONINFORMATION);
  return 0;
}

// A row clicked in the search results: its folder is ticked or unticked
// in the tree as the row is, and its messages are listed.
LRESULT CMainFrame::OnOpenFoundEmlFolder(WPARAM, LPARAM lParam) {
  if (HTREEITEM item = SelectAndCheckFolder(m_searchDialog.m_strCurrentFolder, lParam != 0))
    SendMessage(UWM_LOAD_EML_FOLDER, reinterpret_cast<WPARAM>(item), 0);
  return 1;
}

LRESULT CMainFrame::OnCheckFoundEmlFolder(WPARAM wParam, LPARAM lParam) {
  SelectAndCheckFolder(reinterpret_cast<LPCTSTR>(wParam), lParam != 0);
  return 1;
}

// A folder the tree does not hold changes nothing: the tick never lands on
// whatever item happens to be selected, which would then be saved.
HTREEITEM CMainFrame::SelectAndCheckFolder(const CString& path, BOOL check) {
  const HTREEITEM found = FindFolderItem(*m_pFolderTree, path);
  if (found == nullptr) return nullptr;
  m_pFolderTree->SelectItem(found);
  m_pFolderTree->SetCheck(found, check);
  return found;
}
