/*
 * Forwards bar operations to the dock manager, with m_Impl told first of an added bar. The show
 * and hide commands find their bar through GetControlBar, using the command ID as the bar ID.
 */
#include "ui/bars/CDovoBaseControlBar.h"
#include "ui/frames/CDovoFrameWnd.h"

BOOL CDovoFrameWnd::AddControlBar(CDovoBaseControlBar* pBar, BOOL bTail) {
  m_Impl.NoteAddedBar(pBar);
  return m_dockManager.AddControlBar(pBar, bTail);
}

void CDovoFrameWnd::DockControlBar(CDovoBaseControlBar* pBar, UINT nDockBarID, LPCRECT lpRect) {
  m_dockManager.DockControlBar(pBar, nDockBarID, lpRect);
}

CDovoBaseControlBar* CDovoFrameWnd::GetControlBar(UINT nID) { return m_dockManager.FindBarByID(nID, TRUE); }

BOOL CDovoFrameWnd::OnBarCheck(UINT nID) {
  CDovoBaseControlBar* bar = GetControlBar(nID);
  // With ON_COMMAND_EX a FALSE result lets the command route on to other handlers.
  if (bar == nullptr) return FALSE;
  bar->ShowControlBar(!bar->IsVisible(), FALSE, FALSE);
  return TRUE;
}

void CDovoFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI) {
  CDovoBaseControlBar* bar = GetControlBar(pCmdUI->m_nID);
  if (bar == nullptr) {
    pCmdUI->ContinueRouting();
    return;
  }
  pCmdUI->SetCheck(bar->IsVisible());
}
