/*
 * Hides bars and floating frames when print preview starts and shows the same ones when it ends.
 * m_lstBarsHiddenInPreview carries them from one call to the other, so whatever was hidden
 * beforehand stays hidden.
 */
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoMiniFrameWnd.h"

void CDovoDockManager::SetPrintPreviewMode(BOOL bPreview, CPrintPreviewState* /*pState*/) {
  // Entering twice would empty the record while its bars are still hidden, so a repeated mode goes
  // no further.
  if (bPreview == m_bPrintPreviewMode || IsOleInPlaceActive()) {
    m_bPrintPreviewMode = bPreview;
    return;
  }
  if (bPreview) {
    m_lstBarsHiddenInPreview.RemoveAll();
    HideForPreview(m_lstAutoHideBars);
    HideMiniFramesForPreview();
    HideForPreview(m_lstControlBars);
    // The second pass catches frames that became visible while the bars were being hidden; those
    // already hidden fail the visibility test and are not recorded twice.
    HideMiniFramesForPreview();
  } else {
    // Exactly what preview hid comes back, in the order it went.
    for (POSITION position = m_lstBarsHiddenInPreview.GetHeadPosition(); position != nullptr;) {
      CWnd* window = m_lstBarsHiddenInPreview.GetNext(position);
      if (auto* bar = dynamic_cast<CDovoBaseControlBar*>(window)) {
        bar->ShowControlBar(TRUE, TRUE, FALSE);
      } else {
        window->ShowWindow(SW_SHOWNOACTIVATE);
      }
    }
    m_lstBarsHiddenInPreview.RemoveAll();
  }
  m_bPrintPreviewMode = bPreview;
}

void CDovoDockManager::HideForPreview(const BarList& bars) {
  for (POSITION position = bars.GetHeadPosition(); position != nullptr;) {
    CDovoBaseControlBar* bar = bars.GetNext(position);
    if (bar->GetSafeHwnd() == nullptr || !bar->IsVisible() || !bar->HideInPrintPreviewMode()) continue;
    bar->ShowControlBar(FALSE, TRUE, FALSE);
    m_lstBarsHiddenInPreview.AddTail(bar);
  }
}

void CDovoDockManager::HideMiniFramesForPreview() {
  for (POSITION position = m_lstMiniFrames.GetHeadPosition(); position != nullptr;) {
    CDovoMiniFrameWnd* frame = m_lstMiniFrames.GetNext(position);
    if (frame->GetSafeHwnd() == nullptr || !frame->IsWindowVisible()) continue;
    frame->ShowWindow(SW_HIDE);
    m_lstBarsHiddenInPreview.AddTail(frame);
  }
}
