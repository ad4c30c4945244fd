/*
 * Switches the frame in and out of print preview and closes a preview from outside.
 * OnSetPreviewMode records the previewing frame's handle in the top-level frame, then changes the
 * dock manager before MFC's frame and lays everything out. ClosePrintPreviewFrame uses that handle
 * when the frame is asked to close.
 */
#include <afxpriv.h>

#include "ui/frames/CDovoFrameWnd.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoPrintPreviewView.h"
#include "ui/ribbon/CDovoRibbonBar.h"

void CDovoFrameWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) {
  if (auto* topLevel = dynamic_cast<CDovoFrameWnd*>(GetTopLevelFrame())) {
    topLevel->m_hPrintPreviewFrame = bPreview ? m_hWnd : nullptr;
  }
  m_dockManager.SetPrintPreviewMode(bPreview, pState);
  CFrameWnd::OnSetPreviewMode(bPreview, pState);
  AdjustDockingLayout(nullptr);
  RecalcLayout(TRUE);
  // Told once the frame has its preview layout, for a ribbon that shows the
  // preview's commands.
  if (m_Impl.m_pRibbonBar != nullptr && m_Impl.m_pRibbonBar->IsPrintPreviewEnabled()) {
    PostMessage(DOVO_WM_POSTSETPREVIEWFRAME, bPreview);
  }
}

BOOL CDovoFrameWnd::ClosePrintPreviewFrame() {
  const HWND previewFrame = m_hPrintPreviewFrame;
  // Cleared before the send, so a close that arrives while the preview is ending does not find it
  // again.
  m_hPrintPreviewFrame = nullptr;
  // A preview frame that went without leaving preview first closes nothing.
  if (previewFrame == nullptr || !::IsWindow(previewFrame)) return FALSE;
  ::SendMessage(previewFrame, WM_COMMAND, AFX_ID_PREVIEW_CLOSE, 0);
  return TRUE;
}

void CDovoFrameWnd::PlacePrintPreviewView(CView& view, BOOL notify) {
  // Keeps a RecalcLayout caused by these moves from starting a second pass.
  m_bInRecalcLayout = TRUE;
  m_dockManager.RecalcLayout(notify);
  const CRect& area = m_dockManager.m_rectClientAreaBounds;
  view.SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  m_bInRecalcLayout = FALSE;
}

void CDovoFrameWnd::CloseInPrintPreview() {
  // OnClose ends the preview and returns, so the frame itself stays open.
  if (m_dockManager.IsPrintPreviewValid()) SendMessage(WM_CLOSE);
}
