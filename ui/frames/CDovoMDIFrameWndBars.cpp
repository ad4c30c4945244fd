/*
 * Passes the MDI frame's calls on control bars to its dock manager, closes a print preview child,
 * and works out the room that docked bars leave for the client area.
 */
#include <afxpriv.h>

#include "ui/bars/CDovoBaseControlBar.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"

BOOL CDovoMDIFrameWnd::AddControlBar(CDovoBaseControlBar* pBar, BOOL bTail) {
  m_Impl.NoteAddedBar(pBar);
  return m_dockManager.AddControlBar(pBar, bTail);
}

void CDovoMDIFrameWnd::DockControlBar(CDovoBaseControlBar* pBar, UINT nDockBarID, LPCRECT lpRect) {
  m_dockManager.DockControlBar(pBar, nDockBarID, lpRect);
}

CDovoBaseControlBar* CDovoMDIFrameWnd::GetControlBar(UINT nID) { return m_dockManager.FindBarByID(nID, TRUE); }

void CDovoMDIFrameWnd::ClosePrintPreviewChild() {
  auto* child = dynamic_cast<CDovoMDIChildWnd*>(MDIGetActive());
  // The command goes out only when the active child is the preview itself, so a preview lying
  // behind another child stays open.
  if (child != nullptr && m_pPrintPreviewChild == child) child->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
}

BOOL CDovoMDIFrameWnd::NegotiateBorderSpace(UINT nBorderCmd, LPRECT lpRectBorder) {
  switch (nBorderCmd) {
    case borderGet:
      // The base class runs first, but its rectangle is then overwritten with the dock manager's.
      CMDIFrameWnd::NegotiateBorderSpace(nBorderCmd, lpRectBorder);
      // The dock sites are laid out first: the answer is what they leave.
      m_dockManager.AdjustDockingLayout();
      *lpRectBorder = m_dockManager.m_rectClientAreaBounds;
      return TRUE;
    case borderSet:
      return CMDIFrameWnd::NegotiateBorderSpace(nBorderCmd, lpRectBorder);
    default:
      // Other commands, such as borderRequest, are granted without asking the base class.
      return TRUE;
  }
}
