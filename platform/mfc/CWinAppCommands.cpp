/*
 * Application-wide commands end up here: exit posts nothing but sends WM_CLOSE to the main window,
 * print setup goes through DoPrintDialog, and recent-file commands turn their ID into an index in
 * m_pRecentFileList, which may be null.
 */
#include "afxres.h"
#include "platform/mfc/CRecentFileList.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CPrintDialog.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/CWnd.h"

// The commands every application answers through its own message map.

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
ON_COMMAND(ID_APP_EXIT, OnAppExit)
ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnOpenRecentFile)
END_MESSAGE_MAP()

void CWinApp::OnAppExit() {
  if (m_pMainWnd != nullptr) m_pMainWnd->SendMessage(WM_CLOSE);
}

void CWinApp::OnFilePrintSetup() {
  CPrintDialog dialog(TRUE);
  // The result can be ignored, because DoPrintDialog has already stored the dialog's handles.
  DoPrintDialog(&dialog);
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI) {
  if (m_pRecentFileList == nullptr)
    pCmdUI->Enable(FALSE);
  else
    m_pRecentFileList->UpdateMenu(pCmdUI);
}

BOOL CWinApp::OnOpenRecentFile(UINT nID) {
  if (m_pRecentFileList == nullptr) return FALSE;
  // IDs count up from ID_FILE_MRU_FILE1, so ID_FILE_MRU_FILE1 + 2 gives index 2, the third file.
  const int nIndex = static_cast<int>(nID - ID_FILE_MRU_FILE1);
  if (nIndex >= m_pRecentFileList->GetSize() || (*m_pRecentFileList)[nIndex].IsEmpty()) return FALSE;
  // A copy: opening moves the file to the front of the list.
  const CString path = (*m_pRecentFileList)[nIndex];
  if (OpenDocumentFile(path) == nullptr) m_pRecentFileList->Remove(nIndex);
  // TRUE even when opening failed: the command was handled.
  return TRUE;
}
