/*
 * Sends help through the main window once it has a handle, else through the thread's active
 * window, if any.
 */
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/CWnd.h"

void CWinApp::WinHelp(DWORD_PTR dwData, UINT nCmd) {
  CWnd* pWnd = m_pMainWnd;
  if (pWnd == nullptr || pWnd->m_hWnd == nullptr) {
    HWND hWndActive = ::GetActiveWindow();
    if (hWndActive == nullptr) return;
    pWnd = CWnd::FromHandle(hWndActive);
  }
  pWnd->WinHelp(dwData, nCmd);
}
