/*
 * Tests each candidate for a live window before returning it, so a caller may use any non-null
 * result at once.
 */
#include "ui/looks/core/ReferenceFrame.h"

#include "ui/frames/CDovoOleIPFrameWnd.h"

CFrameWnd* ReferenceFrame(CWnd& window) {
  CFrameWnd* inPlace = CDovoOleIPFrameWnd::m_pActiveFrame;
  if (inPlace != nullptr && inPlace->GetSafeHwnd() != nullptr) return inPlace;
  if (window.GetSafeHwnd() == nullptr) return nullptr;
  CFrameWnd* top = window.GetTopLevelFrame();
  return top != nullptr && top->GetSafeHwnd() != nullptr ? top : nullptr;
}
