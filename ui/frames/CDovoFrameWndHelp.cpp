/*
 * Sends help requests with zero data to EnterContextHelp, and those with data, or made while
 * m_bContextHelp is set, to MFC.
 */
#include "ui/frames/CDovoFrameWnd.h"

void CDovoFrameWnd::EnterContextHelp() { RunContextHelp(m_bContextHelp); }

void CDovoFrameWnd::WinHelp(DWORD_PTR dwData, UINT nCmd) {
  if (dwData == 0 && !m_bContextHelp) {
    EnterContextHelp();
    return;
  }
  CFrameWnd::WinHelp(dwData, nCmd);
}

void CDovoFrameWnd::HtmlHelp(DWORD_PTR dwData, UINT nCmd) {
  if (dwData == 0 && !m_bContextHelp) {
    EnterContextHelp();
    return;
  }
  CFrameWnd::HtmlHelp(dwData, nCmd);
}
