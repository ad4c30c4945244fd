#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/InPlaceActiveItem.h"

// The documents are asked before anything is saved: a frame that stays
// open keeps the state it had stored. Once they agree the frame closes as
// MFC's frame does, without asking them again.
void CDovoFrameWnd::OnClose() {
  if (ClosePrintPreviewFrame()) return;
  if (!DocumentsLetFrameClose()) return;
  if (!m_Impl.InPrintPreview()) m_bClosing = TRUE;
  if (COleClientItem* item = FindInPlaceActiveItem(*this)) item->Deactivate();
  m_Impl.HandleFrameClose();
  CloseAgreedFrame();
}

BOOL CDovoFrameWnd::DocumentsLetFrameClose() {
  CDocument* document = GetActiveDocument();
  if (document != nullptr && !document->CanCloseFrame(this)) return FALSE;
  CWinApp* app = AfxGetApp();
  return app == nullptr || app->m_pMainWnd != this || app->SaveAllModified();
}

void CDovoFrameWnd::CloseAgreedFrame() {
  CDocument* document = GetActiveDocument();
  const HWND window = m_hWnd;
  CWinApp* app = AfxGetApp();
  if (app != nullptr && app->m_pMainWnd == this) {
    // Closing the documents may take their frames, this one among them.
    app->CloseAllDocuments(FALSE);
    if (!::IsWindow(window)) return;
  } else if (document != nullptr && document->IsLastFrame(this)) {
    document->OnCloseDocument();
    return;
  }
  DestroyWindow();
}
