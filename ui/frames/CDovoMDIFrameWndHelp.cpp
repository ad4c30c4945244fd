#include "ui/frames/CDovoMDIFrameWnd.h"

void CDovoMDIFrameWnd::OnContextHelp() { RunContextHelp(m_bContextHelp); }

// A command with no topic, chosen while the help mode ran, asks for help
// without a topic: the help mode starts again instead.
void CDovoMDIFrameWnd::WinHelp(DWORD_PTR dwData, UINT nCmd) {
  if (dwData == 0 && m_bContextHelp) {
    OnContextHelp();
    return;
  }
  CMDIFrameWnd::WinHelp(dwData, nCmd);
}

void CDovoMDIFrameWnd::HtmlHelp(DWORD_PTR dwData, UINT nCmd) {
  if (dwData == 0 && m_bContextHelp) {
    OnContextHelp();
    return;
  }
  CMDIFrameWnd::HtmlHelp(dwData, nCmd);
}
