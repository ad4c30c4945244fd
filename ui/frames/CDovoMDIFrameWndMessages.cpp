/*
 * Handles the frame's messages on size, idle, look, power and toolbars. Sizing takes one of two
 * paths: changes to or from the minimized or maximized state go through the base class and then a
 * full layout where needed, while plain resizing adjusts the docked bars first. Much of the rest
 * is handed to the dock manager or m_Impl.
 */
#include <afxpriv.h>

#include "ui/bars/CDovoBaseControlBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoMDIFrameWnd.h"

void CDovoMDIFrameWnd::OnSize(UINT nType, int cx, int cy) {
  // A closing frame takes its bars down: none is laid out again.
  if (m_bClosing) {
    CMDIFrameWnd::OnSize(nType, cx, cy);
    return;
  }
  m_bIsMinimized = nType == SIZE_MINIMIZED;
  m_Impl.FitCaptionRegionToWindow();
  m_dockManager.ShowFloatingWindows(!m_bIsMinimized);
  // m_bWasMaximized still holds the state before this message. Restoring a maximized frame
  // therefore comes here once, gets a full layout and clears the flag; the next plain resize goes
  // to ResizeDockedBars.
  if (m_bIsMinimized || nType == SIZE_MAXIMIZED || m_bWasMaximized) {
    CMDIFrameWnd::OnSize(nType, cx, cy);
    if (nType == SIZE_MAXIMIZED || (nType == SIZE_RESTORED && m_bWasMaximized)) RecalcLayout(TRUE);
    m_bWasMaximized = nType == SIZE_MAXIMIZED;
  } else {
    ResizeDockedBars(nType, cx, cy);
  }
  m_Impl.LayoutCaptionButtons();
}

void CDovoMDIFrameWnd::ResizeDockedBars(UINT nType, int cx, int cy) {
  // The flag has to cover both the docking layout and the base class's own sizing, and is cleared
  // before any full layout below.
  m_dockManager.m_bSizingFrame = TRUE;
  AdjustDockingLayout(nullptr);
  CMDIFrameWnd::OnSize(nType, cx, cy);
  m_dockManager.m_bSizingFrame = FALSE;
  BOOL fullWindows = TRUE;
  // Without full-window drags the outline's end is the only size the frame gets.
  if (::SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &fullWindows, 0) && !fullWindows) RecalcLayout(TRUE);
}

void CDovoMDIFrameWnd::OnExitSizeMove() {
  // Dragging uses the lighter path of ResizeDockedBars, so the full layout comes when the drag
  // ends.
  RecalcLayout(TRUE);
  m_dockManager.AdjustAutoHideBars();
}

LRESULT CDovoMDIFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam) {
  m_dockManager.SendMessageToMiniFrames(WM_IDLEUPDATECMDUI, wParam, lParam);
  return 0;
}

LRESULT CDovoMDIFrameWnd::OnChangeVisualManager(WPARAM wParam, LPARAM lParam) {
  m_dockManager.SendMessageToMiniFrames(DOVO_WM_CHANGEVISUALMANAGER, wParam, lParam);
  m_dockManager.SendMessageToControlBars(DOVO_WM_CHANGEVISUALMANAGER, wParam, lParam);
  return 0;
}

UINT CDovoMDIFrameWnd::OnPowerBroadcast(UINT nPowerEvent, LPARAM nEventData) {
  const UINT result = CMDIFrameWnd::OnPowerBroadcast(nPowerEvent, nEventData);
  // Colours, fonts and themes may have changed while the system slept.
  if (nPowerEvent == PBT_APMRESUMESUSPEND) dovoGlobalData.Resume();
  return result;
}

LRESULT CDovoMDIFrameWnd::OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu) {
  // A non-zero result means the key was taken, and the base class does not see it.
  if (const LRESULT taken = m_Impl.OnMenuChar(nChar)) return taken;
  return CMDIFrameWnd::OnMenuChar(nChar, nFlags, pMenu);
}

LRESULT CDovoMDIFrameWnd::OnPostSetPreviewFrame(WPARAM /*wParam*/, LPARAM /*lParam*/) { return 0; }

BOOL CDovoMDIFrameWnd::OnBarCheck(UINT nID) {
  CDovoBaseControlBar* bar = GetControlBar(nID);
  // FALSE tells the command routing that the ID belongs to no bar here, so another handler may
  // take it.
  if (bar == nullptr) return FALSE;
  // The bar's present visibility is inverted, so the same command shows and hides it.
  bar->ShowControlBar(!bar->IsWindowVisible(), FALSE, FALSE);
  return TRUE;
}

void CDovoMDIFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI) {
  CDovoBaseControlBar* bar = GetControlBar(pCmdUI->m_nID);
  if (bar == nullptr) {
    pCmdUI->ContinueRouting();
    return;
  }
  pCmdUI->SetCheck(bar->IsWindowVisible());
}

LRESULT CDovoMDIFrameWnd::OnToolbarCreateNew(WPARAM, LPARAM lParam) {
  // The message carries the toolbar's name in lParam, and the sender gets the call's result back
  // as an LRESULT.
  return reinterpret_cast<LRESULT>(m_Impl.CreateCustomToolbar(reinterpret_cast<LPCTSTR>(lParam)));
}

LRESULT CDovoMDIFrameWnd::OnToolbarDelete(WPARAM, LPARAM lParam) {
  return m_Impl.RemoveCustomToolbar(reinterpret_cast<CDovoToolBar*>(lParam));
}
