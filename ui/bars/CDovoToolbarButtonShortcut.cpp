#include "ui/bars/CDovoToolbarButton.h"
#include "ui/foundation/CDovoKeyboardManager.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/CDovoOleIPFrameWnd.h"

namespace {

// The frame whose tables and hooks speak for a button in `window`: the
// in-place frame while one is active, else the window's top-level frame, or
// the main window when there is no window.
CFrameWnd* FrameFor(CWnd* window) {
  if (window == nullptr) return dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
  if (CDovoOleIPFrameWnd::m_pActiveFrame != nullptr) return CDovoOleIPFrameWnd::m_pActiveFrame;
  return window->GetTopLevelFrame();
}

}  // namespace

BOOL CDovoToolbarButton::GetKeyboardShortcutText(CString& strLabel) const {
  CFrameWnd* pFrame = FrameFor(m_pWndParent);
  if (pFrame == nullptr) return FALSE;
  if (CDovoKeyboardManager::FindDefaultAccelerator(m_nID, strLabel, pFrame, TRUE)) return TRUE;
  CFrameWnd* pActive = pFrame->GetActiveFrame();
  return pActive != nullptr && CDovoKeyboardManager::FindDefaultAccelerator(m_nID, strLabel, pActive, FALSE);
}

BOOL CDovoToolbarButton::GetFrameToolTipText(CWnd* pWnd, CString& strText) {
  CFrameWnd* pFrame = FrameFor(pWnd);
  if (auto* mdiFrame = dynamic_cast<CDovoMDIFrameWnd*>(pFrame)) return mdiFrame->OnGetButtonToolTip(this, strText);
  if (auto* frame = dynamic_cast<CDovoFrameWnd*>(pFrame)) return frame->OnGetButtonToolTip(this, strText);
  if (auto* inPlaceFrame = dynamic_cast<CDovoOleIPFrameWnd*>(pFrame)) {
    return inPlaceFrame->OnGetButtonToolTip(this, strText);
  }
  return FALSE;
}
