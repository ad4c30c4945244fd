#include "ui/bars/CDovoToolBar.h"
#include "ui/frames/CDovoFrameWnd.h"

void CDovoFrameWnd::EnterContextHelp() {
  const HWND window = m_hWnd;
  m_bContextHelp = TRUE;
  // The toolbars track the mouse themselves while the frame holds the capture.
  if (!m_bHelpMode && CanEnterHelpMode()) CDovoToolBar::SetMouseHook(TRUE);
  CFrameWnd::OnContextHelp();
  // A frame closed from within the help mode is gone with its members.
  if (!::IsWindow(window)) {
    CDovoToolBar::SetMouseHook(FALSE);
    return;
  }
  if (!m_bHelpMode) CDovoToolBar::SetMouseHook(FALSE);
  m_bContextHelp = FALSE;
}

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
