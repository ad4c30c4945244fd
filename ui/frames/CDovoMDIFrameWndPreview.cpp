#include <afxpriv.h>

#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/ribbon/CDovoRibbonBar.h"

void CDovoMDIFrameWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) {
  // The MDI tab window is no pane of the frame: the base leaves it shown.
  if (m_wndClientArea.IsMDITabbedMode()) m_wndClientArea.SetPrintPreviewMode(bPreview);
  SetBarsPreviewMode(bPreview, pState);
  AdjustDockingLayout(nullptr);
  RecalcLayout(TRUE);
  // Told once the frame has its preview layout, for a ribbon that opens a
  // backstage view.
  if (m_Impl.m_pRibbonBar != nullptr && m_Impl.m_pRibbonBar->IsBackstageMode()) {
    PostMessage(DOVO_WM_POSTSETPREVIEWFRAME, bPreview);
  }
}
