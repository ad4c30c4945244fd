/*
 * Passes the end of a Windows session and dropped files on to the application object. Session
 * messages reach it only through its main frame; another frame agrees to the end and does nothing
 * more.
 */
#include "platform/mfc/CFrameWnd.h"
#include "platform/mfc/CWinApp.h"

#include <shellapi.h>

namespace {

// The application, when this frame is its main window.
CWinApp* AppOfMainFrame(const CFrameWnd* pFrame) {
  CWinApp* pApp = AfxGetApp();
  return pApp != nullptr && pApp->m_pMainWnd == pFrame ? pApp : nullptr;
}

}  // namespace

BOOL CFrameWnd::OnQueryEndSession() {
  CWinApp* pApp = AppOfMainFrame(this);
  return pApp == nullptr || pApp->SaveAllModified();
}

void CFrameWnd::OnEndSession(BOOL bEnding) {
  CWinApp* pApp = AppOfMainFrame(this);
  if (!bEnding || pApp == nullptr) return;
  pApp->CloseAllDocuments(TRUE);
  pApp->ExitInstance();
}

void CFrameWnd::OnDropFiles(HDROP hDropInfo) {
  SetActiveWindow();
  CWinApp* pApp = AfxGetApp();
  const UINT nFiles = ::DragQueryFileW(hDropInfo, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < nFiles && pApp != nullptr; ++i) {
    // The length returned leaves out the terminating null, so a path of 8 characters is read into
    // a buffer of 9.
    const UINT nLength = ::DragQueryFileW(hDropInfo, i, nullptr, 0);
    CString strFile;
    ::DragQueryFileW(hDropInfo, i, strFile.GetBuffer(static_cast<int>(nLength) + 1), nLength + 1);
    strFile.ReleaseBuffer(static_cast<int>(nLength));
    pApp->OpenDocumentFile(strFile);
  }
  ::DragFinish(hDropInfo);
}
