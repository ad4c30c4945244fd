#include <commctrl.h>

#include "app/shell/CMainFrame.h"
#include "app/shell/EmlFolderSearch.h"
#include "app/shell/FindFolderItem.h"
#include "app/shell/IsTextNotInList.h"
#include "app/shell/ShellMessages.h"
#include "resources/app/DialogResourceIds.h"
#include "resources/app/ShellResourceIds.h"

namespace {

// The search dialog's progress bar and result list as the walk reaches
// them: each change is made on the user-interface thread, and a control
// already gone is left alone.
class DialogSearchSink : public EmlFolderSearchSink {
 public:
  DialogSearchSink(const UiThreadCalls& ui, HWND progress, HWND results)
      : m_ui(ui), m_progress(progress), m_results(results) {}

  void SetProgress(int position) override {
    m_ui.Run([&] {
      if (::IsWindow(m_progress)) ::SendMessage(m_progress, PBM_SETPOS, position, 0);
    });
  }

  bool AddFolder(const CString& folder, int position) override {
    bool added = false;
    m_ui.Run([&] {
      if (!::IsWindow(m_results)) return;
      auto* list = static_cast<CListCtrl*>(CWnd::FromHandle(m_results));
      if (!IsTextNotInList(folder, *list)) return;
      added = list->InsertItem(position, folder) >= 0;
    });
    return added;
  }

 private:
  const UiThreadCalls& m_ui;
  HWND m_progress;
  HWND m_results;
};

}  // namespace

// One search at a time. The thread of the last one is joined here, once it
// has said it is done: joining inside its done notice would wait on itself.
LRESULT CMainFrame::OnStartEmlSearch(WPARAM, LPARAM) {
  if (m_searchThread.IsStarted()) {
    if (!m_bSearchThreadEnded) return 0;
    m_searchThread.Join();
  }
  if (!m_searchUi.Create()) return 0;
  CWnd* progress = m_searchDialog.GetDlgItem(IDC_PROGRESS_BAR);
  CWnd* results = m_searchDialog.GetDlgItem(IDC_SEARCH_EML_RESULTS);
  if (progress == nullptr || results == nullptr) return 0;
  m_searchProgress = progress->GetSafeHwnd();
  m_searchResults = results->GetSafeHwnd();
  progress->ShowWindow(SW_SHOW);
  m_searchDialog.GetDlgItemText(IDC_SEARCH_EML_PATH, m_strSearchRoot);
  // Cleared here, with no search running: a Stop pressed as the last
  // search ended must not end this one.
  m_workers.SearchStopped = false;
  m_bSearchThreadEnded = false;
  if (!m_searchThread.Start([this] { SearchEmlFolders(); })) {
    m_bSearchThreadEnded = true;
    return 0;
  }
  return 1;
}

// The search thread's body: it reaches windows only by sent messages.
void CMainFrame::SearchEmlFolders() {
  const HWND frame = GetSafeHwnd();
  ::SendMessage(frame, UWM_EML_SEARCH_STARTED, 0, 0);
  DialogSearchSink sink(m_searchUi, m_searchProgress, m_searchResults);
  EmlFolderSearch(m_workers, sink).Walk(m_strSearchRoot);
  ::SendMessage(frame, UWM_EML_SEARCH_DONE, 0, 0);
  m_bSearchThreadEnded = true;
}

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
// in the tree as the row is, and its messages are listed. While a load runs
// the tree is left alone: the selection would move under the load.
LRESULT CMainFrame::OnOpenFoundEmlFolder(WPARAM, LPARAM lParam) {
  if (IsAnyLoadRunning()) return 0;
  if (HTREEITEM item = SelectAndCheckFolder(m_searchDialog.m_strCurrentFolder, lParam != 0))
    SendMessage(UWM_LOAD_EML_FOLDER, reinterpret_cast<WPARAM>(item), 0);
  return 1;
}

LRESULT CMainFrame::OnCheckFoundEmlFolder(WPARAM wParam, LPARAM lParam) {
  if (IsAnyLoadRunning()) return 0;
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
