#include "ui/frames/CDovoMDIFrameWnd.h"

#include <afxpriv.h>

IMPLEMENT_DYNCREATE(CDovoMDIFrameWnd, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CDovoMDIFrameWnd, CMDIFrameWnd)
ON_WM_CLOSE()
END_MESSAGE_MAP()

BOOL CDovoMDIFrameWnd::CreateClient(LPCREATESTRUCT lpCreateStruct, CMenu* pWindowMenu) {
  if (!CMDIFrameWnd::CreateClient(lpCreateStruct, pWindowMenu)) return FALSE;
  if (m_bDoSubclass) m_wndClientArea.SubclassWindow(m_hWndMDIClient);
  return TRUE;
}

BOOL CDovoMDIFrameWnd::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F4 && (::GetKeyState(VK_CONTROL) & 0x8000) != 0) {
    if (HWND capture = ::GetCapture()) CancelCaptureWindow(CWnd::FromHandle(capture));
  }
  BOOL translate = TRUE;
  if (m_Impl.PreTranslateFrameMessage(*pMsg, translate)) return TRUE;
  // The MDI client's keys (Ctrl+F4, Ctrl+F6) are never held back.
  return CMDIFrameWnd::PreTranslateMessage(pMsg);
}

void CDovoMDIFrameWnd::CancelCaptureWindow(CWnd* pWnd) {
  if (pWnd != nullptr) pWnd->SendMessage(WM_CANCELMODE);
}

void CDovoMDIFrameWnd::OnClose() {
  // A child in print preview: the close ends the preview only.
  if (m_pPrintPreviewChild != nullptr) {
    m_pPrintPreviewChild->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    m_pPrintPreviewChild = nullptr;
    return;
  }
  if (!m_Impl.InPrintPreview()) {
    m_bClosing = TRUE;
    m_Impl.HandleFrameClose();
  }
  const HWND window = m_hWnd;
  CMDIFrameWnd::OnClose();
  // A refused close leaves the frame to lay out as before.
  if (::IsWindow(window) && CWnd::FromHandlePermanent(window) == this) m_bClosing = FALSE;
}
