#include "app/shell/CMainFrame.h"
#include "app/shell/CZephodeListView.h"
#include "app/shell/CZephodeMailPreviewView.h"
#include "app/shell/EmlFolderList.h"
#include "app/shell/MailboxTreeItem.h"
#include "app/shell/ShellMessages.h"
#include "app/sources/ListLayoutThrottle.h"

// While a load runs, a request for another folder stops it; an EML-folder
// load then asks again for the latest request as it returns.
LRESULT CMainFrame::OnLoadEmlFolder(WPARAM wParam, LPARAM) {
  const auto item = reinterpret_cast<HTREEITEM>(wParam);
  m_requestedEmlItem = item;
  if (m_bListBusyForSave) {
    // Neither a load nor a stop: a stop would cut the save's walks short.
    m_bEmlFolderHeldForSave = true;
  } else if (!m_bEmlFolderLoading && !IsListLoading()) {
    LoadEmlFolderList(item);
    m_workers.StopRequested = false;
  } else if (item != m_shownItem) {
    m_workers.StopRequested = true;
    // A worker load says when it is over; this load asks again itself.
    m_bEmlFolderWaiting = IsListLoading();
  }
  if (m_bCloseRequested && !m_bEmlFolderLoading) FinishClose();
  return 1;
}

void CMainFrame::LoadEmlFolderList(HTREEITEM item) {
  m_bEmlFolderLoading = true;
  CDovoReportCtrlEx& grid = m_pListView->m_wndGrid;
  grid.RemoveAll();
  grid.Invalidate(TRUE);
  grid.AdjustLayout();
  m_shownItem = item;
  m_pListView->SetRowsAreMessageFiles(true);
  ClearPreview();
  ShowNoMessage();
  m_pListView->SetCaption(m_pFolderTree->GetItemText(item), FALSE);
  m_nListRowCount = 0;
  m_pListView->ShowBusyIndicator(TRUE);
  const auto* record = reinterpret_cast<const MailboxTreeItem*>(m_pFolderTree->GetItemData(item));
  m_workers.StopRequested = false;
  if (record != nullptr) {
    CZephodeListView& view = *m_pListView;
    ListLayoutThrottle rows(grid, [&view] { view.UpdateItemCount(); });
    LoadEmlFolderMessages(record->path, m_strTempFolder, m_bCollectingForSave, m_workers, rows, m_tempFiles);
    rows.Flush();
  }
  if (!m_bCloseRequested) m_pListView->PreviewFirstRow();
  m_pListView->ShowBusyIndicator(FALSE);
  m_bEmlFolderLoading = false;
  if (m_mailboxAfterEmlFolder != nullptr) {
    PostMessage(UWM_LOAD_MAILBOX, reinterpret_cast<WPARAM>(m_mailboxAfterEmlFolder), 0);
    m_mailboxAfterEmlFolder = nullptr;
  } else if (m_requestedEmlItem != item) {
    PostMessage(UWM_LOAD_EML_FOLDER, reinterpret_cast<WPARAM>(m_requestedEmlItem), 0);
  }
  m_nListRowCount = m_pListView->UpdateItemCount();
}
