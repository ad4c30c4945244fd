/*
 * Finds the frame that hosts a print preview, climbing from a library MDI child to its top-level
 * frame, and looks up that frame's ribbon by control ID.
 */
#include "ui/frames/CDovoPrintPreviewHost.h"

#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/ribbon/CDovoRibbonBar.h"

CFrameWnd* PrintPreviewHostFrame(CWnd* pWnd) {
  CFrameWnd* frame = pWnd != nullptr ? pWnd->GetParentFrame() : nullptr;
  if (dynamic_cast<CDovoMDIChildWnd*>(frame) != nullptr) frame = frame->GetTopLevelFrame();
  return frame;
}

CDovoRibbonBar* PrintPreviewHostRibbon(CFrameWnd* pFrame) {
  if (pFrame == nullptr) return nullptr;
  return dynamic_cast<CDovoRibbonBar*>(pFrame->GetDlgItem(CDovoRibbonBar::kRibbonBarId));
}
