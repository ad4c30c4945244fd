#include "app/shell/CMainFrame.h"
#include "app/shell/ShellMessages.h"

// Asked first. A close confirmed while a load is readied on this thread
// (its walk lets messages run) ends that walk and completes once it
// returned.
void CMainFrame::OnClose() {
  if (MessageBox(_T("Are you sure, you want to close this application ?"), kMessageCaption,
                 MB_YESNO | MB_ICONQUESTION) != IDYES) {
    return;
  }
  // The save is told to end after its current message.
  if (m_saveControl != nullptr) m_saveControl->Stop();
  if (m_listLoads.IsPreparing() || m_bEmlFolderLoading) {
    m_bCloseRequested = true;
    m_workers.StopAll();
    return;
  }
  FinishClose();
}

// Every worker is stopped and the list load and the save joined before the
// temporary message files and then the frame go.
void CMainFrame::FinishClose() {
  m_bCloseRequested = false;
  m_listLoads.StopAndJoin();
  // A PST store is closed and the last message written before the frame goes.
  m_saveThread.Join();
  if (m_pLogoBanner != nullptr && m_pLogoBanner->GetSafeHwnd() != nullptr) m_pLogoBanner->EndDialog(0);
  DeleteTemporaryFiles();
  CDovoFrameWnd::OnClose();
}

// A file already gone, or held open by another program, is left alone.
void CMainFrame::DeleteTemporaryFiles() {
  for (const CString& path : m_tempFiles.GetPaths()) {
    if (::GetFileAttributes(path) != INVALID_FILE_ATTRIBUTES) ::DeleteFile(path);
  }
  if (!m_strWorkFile.IsEmpty()) ::DeleteFile(m_strWorkFile);
  if (!m_strPreviewPage.IsEmpty()) ::DeleteFile(m_strPreviewPage);
  ::DeleteFile(m_strTempFolder + _T("preview.eml"));
}
