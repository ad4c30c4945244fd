/*
 * Hands the same-named global functions the frame's current client, worker control and load list,
 * which PrepareListLoad empties beforehand.
 */
#include "app/shell/CMainFrame.h"
#include "app/shell/CollectMessageFiles.h"

void CMainFrame::CollectMessageFiles(const CString& folder, int itemKind) {
  ::CollectMessageFiles(folder, itemKind, m_wizardState.CurrentClient, m_workers, m_loadList);
}

void CMainFrame::CollectFolderMessageFiles(const CString& folder) {
  ::CollectFolderMessageFiles(folder, m_wizardState.CurrentClient, m_workers, m_loadList);
}
