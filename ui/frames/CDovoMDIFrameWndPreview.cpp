#include <afxpriv.h>

#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/ribbon/CDovoRibbonBar.h"

void CDovoMDIFrameWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) {
  // The MDI tab window is no pane of the frame: the base leaves it shown.
  if (m_wndClientArea.IsMDITabbedMode()) m_wndClientArea.SetPrintPreviewMode(bPreview);
  m_dockManager.SetPrintPreviewMode(bPreview, pState);
  // The dock manager hides and shows the library's bars: what the base
  // notes of them is not kept, so that it never shows them again.
  const DWORD barStates = pState->dwStates;
  CMDIFrameWnd::OnSetPreviewMode(bPreview, pState);
  pState->dwStates = barStates;
  AdjustDockingLayout(nullptr);
  RecalcLayout(TRUE);
  if (m_Impl.m_pRibbonBar != nullptr && m_Impl.m_pRibbonBar->IsPrintPreviewEnabled()) {
    PostMessage(DOVO_WM_POSTSETPREVIEWFRAME, bPreview);
  }
}
