#include <afxpriv.h>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/ActiveLibraryFrame.h"
#include "ui/frames/CDovoFrameWnd.h"

void CDovoFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
  CFrameWnd::OnActivate(nState, pWndOther, bMinimized);
  if (nState == WA_INACTIVE) {
    ActiveLibraryFrame::OnDeactivated(this);
    m_Impl.OnFrameDeactivated();
    return;
  }
  ActiveLibraryFrame::OnActivated(this);
  if (nState == WA_CLICKACTIVE) UpdateWindow();
  m_Impl.FocusBackstageView();
}

void CDovoFrameWnd::OnActivateApp(BOOL bActive, DWORD dwThreadID) {
  // Floating toolbars belong to the active application only.
  m_dockManager.ShowFloatingWindows(bActive);
  CFrameWnd::OnActivateApp(bActive, dwThreadID);
}

LRESULT CDovoFrameWnd::OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu) {
  if (const LRESULT taken = m_Impl.OnMenuChar(nChar)) return taken;
  return CFrameWnd::OnMenuChar(nChar, nFlags, pMenu);
}

UINT CDovoFrameWnd::OnPowerBroadcast(UINT nPowerEvent, LPARAM nEventData) {
  const UINT result = CFrameWnd::OnPowerBroadcast(nPowerEvent, nEventData);
  // Colours, fonts and themes may have changed while the system slept.
  if (nPowerEvent == PBT_APMRESUMESUSPEND) dovoGlobalData.Resume();
  return result;
}

LRESULT CDovoFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam) {
  CFrameWnd::OnIdleUpdateCmdUI(wParam, lParam);
  // Floating frames are no children of the frame: the idle update would
  // pass them by.
  m_dockManager.SendMessageToMiniFrames(WM_IDLEUPDATECMDUI, wParam, lParam);
  return 0;
}
