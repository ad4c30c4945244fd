#include <afxpriv.h>

#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoPrintPreviewView.h"

void CDovoFrameWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) {
  if (auto* topLevel = dynamic_cast<CDovoFrameWnd*>(GetTopLevelFrame())) {
    topLevel->m_hPrintPreviewFrame = bPreview ? m_hWnd : nullptr;
  }
  m_dockManager.SetPrintPreviewMode(bPreview, pState);
  CFrameWnd::OnSetPreviewMode(bPreview, pState);
  AdjustDockingLayout(nullptr);
  RecalcLayout(TRUE);
}

BOOL CDovoFrameWnd::ClosePrintPreviewFrame() {
  const HWND previewFrame = m_hPrintPreviewFrame;
  m_hPrintPreviewFrame = nullptr;
  // A preview frame that went without leaving preview first closes nothing.
  if (previewFrame == nullptr || !::IsWindow(previewFrame)) return FALSE;
  ::SendMessage(previewFrame, WM_COMMAND, AFX_ID_PREVIEW_CLOSE, 0);
  return TRUE;
}

void CDovoFrameWnd::PlacePrintPreviewView(CView& view, BOOL notify) {
  m_bInRecalcLayout = TRUE;
  m_dockManager.RecalcLayout(notify);
  const CRect& area = m_dockManager.m_rectClientAreaBounds;
  view.SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  m_bInRecalcLayout = FALSE;
}

void CDovoFrameWnd::CloseInPrintPreview() {
  if (m_dockManager.IsPrintPreviewValid()) SendMessage(WM_CLOSE);
}
