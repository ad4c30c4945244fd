#include <afxdlgs.h>

#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoMultiMiniFrameWnd.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/CDovoOleIPFrameWnd.h"

namespace {

CDovoDockManager* OwnDockManager(CWnd* window) {
  if (auto* frame = dynamic_cast<CDovoFrameWnd*>(window)) return frame->GetDockManager();
  if (auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(window)) return frame->GetDockManager();
  if (auto* frame = dynamic_cast<CDovoOleIPFrameWnd*>(window)) return frame->GetDockManager();
  return nullptr;
}

// A mini frame stands for the bar it holds.
CWnd* BarOf(CWnd* window) {
  if (auto* frame = dynamic_cast<CDovoMiniFrameWnd*>(window)) return frame->GetFirstControlBar();
  return window;
}

}  // namespace

CDovoDockManager* CDovoGlobalUtils::GetDockManager(CWnd* window) {
  while (window != nullptr) {
    if (CDovoDockManager* manager = OwnDockManager(window)) return manager;
    if (dynamic_cast<CDialog*>(window) != nullptr || dynamic_cast<CPropertySheet*>(window) != nullptr) {
      if (window == AfxGetMainWnd()) m_dialogApp = TRUE;
      return nullptr;
    }
    auto* miniFrame = dynamic_cast<CDovoMiniFrameWnd*>(window);
    if (miniFrame == nullptr) return nullptr;
    if (miniFrame->m_pDockManager != nullptr) return miniFrame->m_pDockManager;
    window = m_climbToOwner ? miniFrame->GetOwner() : miniFrame->GetParent();
  }
  return nullptr;
}

void CDovoGlobalUtils::SetNewParent(const CObList& bars, CWnd* newParent, BOOL checkVisible) const {
  for (POSITION position = bars.GetHeadPosition(); position != nullptr;) {
    auto* bar = dynamic_cast<CDovoBaseControlBar*>(bars.GetNext(position));
    if (bar == nullptr || (checkVisible && (bar->GetStyle() & WS_VISIBLE) == 0)) continue;
    if (dynamic_cast<CDovoSlider*>(bar) != nullptr) {
      bar->SetParent(newParent);
      continue;
    }
    CRect rect;
    bar->GetWindowRect(rect);
    bar->ShowWindow(SW_HIDE);
    bar->SetParent(newParent);
    bar->SetWindowPos(nullptr, -rect.Width(), -rect.Height(), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    bar->ShowWindow(SW_SHOW);
  }
}

BOOL CDovoGlobalUtils::AllowsAttach(CWnd* window) const {
  if (auto* frame = dynamic_cast<CDovoMiniFrameWnd*>(window)) return frame->CanBeAttached();
  if (auto* bar = dynamic_cast<CDovoControlBar*>(window)) return bar->CanBeAttached();
  return FALSE;
}

BOOL CDovoGlobalUtils::IsMultiPaneCapable(CWnd* window) const {
  auto* bar = dynamic_cast<CDovoControlBar*>(BarOf(window));
  if (bar == nullptr) return FALSE;
  if (dynamic_cast<CDovoMultiMiniFrameWnd*>(bar->GetParentMiniFrame()) != nullptr) return TRUE;
  return (bar->m_dwBarStyle & CBRS_FLOAT_MULTI) != 0;
}

BOOL CDovoGlobalUtils::ForceAdjustLayout(CDovoDockManager* dockManager, BOOL force, BOOL forceInvisible,
                                         BOOL forceNonClient) {
  if (dockManager == nullptr || (!CDovoControlBar::m_handleMinSize && !force)) return FALSE;
  CFrameWnd* frame = dockManager->GetDockSiteFrameWnd();
  if (frame == nullptr || frame->GetSafeHwnd() == nullptr) return FALSE;
  if (!forceInvisible && !frame->IsWindowVisible()) return FALSE;

  // The frame's non-client size calculation keeps a maximised frame's
  // borders off the screen only while it knows.
  if (dynamic_cast<CDovoFrameWnd*>(frame) != nullptr || dynamic_cast<CDovoMDIFrameWnd*>(frame) != nullptr) {
    m_adjustingMaximized = (frame->GetStyle() & WS_MAXIMIZE) != 0;
  }
  frame->SetRedraw(FALSE);
  CRect rect;
  frame->GetWindowRect(rect);
  const UINT resize = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
  frame->SetWindowPos(nullptr, 0, 0, rect.Width() + 1, rect.Height() + 1, resize);
  frame->SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), resize);
  frame->SetRedraw(TRUE);
  if (forceNonClient) {
    frame->SetWindowPos(nullptr, 0, 0, 0, 0,
                        SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  m_adjustingMaximized = FALSE;
  return frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}
