#include <afxdlgs.h>

#include "ui/docking/CDovoMiniFrameWnd.h"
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
