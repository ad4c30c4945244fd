#include "ui/bars/CDovoBaseControlBar.h"
#include "ui/frames/CDovoFrameWnd.h"

BOOL CDovoFrameWnd::AddControlBar(CDovoBaseControlBar* pBar, BOOL bTail) {
  m_Impl.NoteAddedBar(pBar);
  return m_dockManager.AddControlBar(pBar, bTail);
}

BOOL CDovoFrameWnd::InsertControlBar(CDovoBaseControlBar* pBar, CDovoBaseControlBar* pTarget, BOOL bAfter) {
  return m_dockManager.InsertControlBar(pBar, pTarget, bAfter);
}

void CDovoFrameWnd::DockControlBar(CDovoBaseControlBar* pBar, UINT nDockBarID, LPCRECT lpRect) {
  m_dockManager.DockControlBar(pBar, nDockBarID, lpRect);
}

void CDovoFrameWnd::RemoveControlBarFromDockManager(CDovoBaseControlBar* pBar, BOOL bDestroy, BOOL bAdjustLayout,
                                                    BOOL bAutoHide, CDovoBaseControlBar* pBarReplacement) {
  m_dockManager.RemoveControlBarFromDockManager(pBar, bDestroy, bAdjustLayout, bAutoHide, pBarReplacement);
}

CDovoBaseControlBar* CDovoFrameWnd::GetControlBar(UINT nID) { return m_dockManager.FindBarByID(nID, TRUE); }

BOOL CDovoFrameWnd::OnBarCheck(UINT nID) {
  CDovoBaseControlBar* bar = GetControlBar(nID);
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
