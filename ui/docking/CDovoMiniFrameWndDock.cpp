#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoSmartDockingManager.h"

namespace {

BOOL CtrlDown() { return (::GetKeyState(VK_CONTROL) & 0x8000) != 0; }

// The docking modes' bits.
BOOL IsImmediate(int mode) { return (mode & CDovoDockManager::kImmediate) != 0; }
BOOL IsStandard(int mode) { return (mode & CDovoDockManager::kStandard) != 0; }

// The layout suspended around a docking that moves several windows; the
// switch comes back to what it was.
class SuspendedLayout {
 public:
  SuspendedLayout() : m_before(CDovoDockManager::m_bDisableRecalcLayout) {
    CDovoDockManager::m_bDisableRecalcLayout = TRUE;
  }
  ~SuspendedLayout() { CDovoDockManager::m_bDisableRecalcLayout = m_before; }
  SuspendedLayout(const SuspendedLayout&) = delete;
  SuspendedLayout& operator=(const SuspendedLayout&) = delete;

 private:
  BOOL m_before;
};

void StopSmartDocking(CDovoDockManager* manager) {
  if (manager != nullptr && manager->m_pSDManager != nullptr) manager->m_pSDManager->Stop();
}

}  // namespace

CDovoBaseControlBar* CDovoMiniFrameWnd::DockFrame(BOOL& dockedAsTab) {
  dockedAsTab = FALSE;
  auto* pane = dynamic_cast<CDovoDockingControlBar*>(GetControlBar());
  CDovoDockManager* manager = GetDockManager();
  if (manager == nullptr) return nullptr;
  const int mode = GetDockingMode();
  const BOOL smartShown = manager->m_pSDManager != nullptr && manager->m_pSDManager->IsShown();
  if (IsImmediate(mode) && !smartShown && m_dragFrame.m_nTabPreviewIndex != -1) {
    // Released over the tab the markers' search previewed: the pane joins
    // that pane's tabs.
    m_nDockTargetMethod = 2;
    m_pDockTargetBar = dynamic_cast<CDovoDockingControlBar*>(m_dragFrame.m_pTabPreviewTarget);
    m_dragFrame.EndDrawDragFrame();
  }
  if (IsImmediate(mode) && !smartShown) {
    // The bar docks while it moves, to the target the dock manager named.
    const int method = m_nDockTargetMethod;
    CDovoDockingControlBar* target = m_pDockTargetBar;
    m_nDockTargetMethod = 0;
    m_pDockTargetBar = nullptr;
    if (pane != nullptr && method == 1) pane->DockControlBar(target, nullptr, DM_MOUSE);
    if (pane != nullptr && method == 2 && target != nullptr) {
      CDovoDockingControlBar* tab = pane->AttachToTabWnd(target, DM_MOUSE, TRUE);
      dockedAsTab = tab != nullptr;
      StopSmartDocking(manager);
      return tab;
    }
    StopSmartDocking(manager);
    return pane;
  }
  if (!IsStandard(mode) && !smartShown) return nullptr;

  const CRect dragRect = m_dragFrame.m_bDragging ? m_dragFrame.m_rectDrag : CRect();
  m_dragFrame.EndDrawDragFrame();
  // Read before docking, which may take the frame away.
  const HWND window = m_hWnd;
  auto* owner = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(m_hDockSite));
  CDovoDockingControlBar* docked = nullptr;
  {
    SuspendedLayout suspended;
    BOOL dockedStandard = FALSE;
    docked = DockFrameStandard(dockedStandard);
  }
  StopSmartDocking(manager);
  if (owner != nullptr) owner->RecalcLayout();
  manager->AdjustDockingLayout();
  // Docking may have emptied the frame and taken it away.
  if (!::IsWindow(window) || dragRect.IsRectEmpty()) return docked;
  if (docked != nullptr && docked->GetParentMiniFrame() != this) return docked;
  SetWindowPos(nullptr, dragRect.left, dragRect.top, dragRect.Width(), dragRect.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
  if (!IsWindowVisible() && GetVisibleBarCount() > 0) ShowWindow(SW_SHOWNOACTIVATE);
  return docked;
}

CDovoDockingControlBar* CDovoMiniFrameWnd::DockFrameStandard(BOOL& docked) {
  docked = FALSE;
  auto* pane = dynamic_cast<CDovoDockingControlBar*>(GetControlBar());
  if (pane == nullptr || !CanDockAtCursor()) return nullptr;
  if (!pane->IsWindowVisible() && IsStandard(pane->GetDockMode())) pane->ShowControlBar(TRUE, FALSE, FALSE);
  return dynamic_cast<CDovoDockingControlBar*>(pane->DockByDragFrame(docked));
}

BOOL CDovoMiniFrameWnd::CanDockAtCursor() {
  if (CtrlDown()) return FALSE;
  CDovoDockManager* manager = GetDockManager();
  if (manager == nullptr) return TRUE;
  CPoint cursor;
  ::GetCursorPos(&cursor);
  // The same answer the frame gets while it moves: beside a pane, as its
  // tab, or at an edge of the site.
  CDovoBaseControlBar* bar = GetControlBar();
  CDovoBaseControlBar* target = nullptr;
  const DWORD enabled = bar != nullptr ? bar->GetEnabledAlignment() : 0;
  return manager->DetermineDockTarget(cursor, CDovoDockManager::m_dockSensitivity, enabled, target, bar, bar) !=
         kDockingStatusNone;
}

DovoMoveOutcome CDovoMiniFrameWnd::DockToTarget(int method, CDovoDockingControlBar* target, int /*origin*/) {
  if (method == 0 || target == nullptr || (method == 2 && !target->CanBeAttached()) || target->IsFloating()) {
    return kFrameMayMove;
  }
  auto* bar = dynamic_cast<CDovoBaseControlBar*>(GetFirstVisibleBar());
  if (bar != nullptr && !target->CanAcceptBar(bar)) return kFrameHeld;
  const BOOL dragging = m_bDragMode;
  if (dragging) {
    m_bDragMode = FALSE;
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    SetDragMode(FALSE);
  }
  m_nDockTargetMethod = method;
  m_pDockTargetBar = target;
  BOOL asTab = FALSE;
  // The frame may be gone once its bar docked: only the bar is used after.
  CDovoBaseControlBar* docked = DockFrame(asTab);
  auto* controlBar = dynamic_cast<CDovoControlBar*>(docked);
  if (controlBar != nullptr) {
    controlBar->AdjustDockingLayout();
    if (dragging) controlBar->EnterDragMode(FALSE);
  }
  return kFrameDockedAway;
}

void CDovoMiniFrameWnd::ConvertToTabbedDocument() {
  if (auto* pane = dynamic_cast<CDovoDockingControlBar*>(GetFirstVisibleBar())) pane->ConvertToTabbedDocument();
  PostMessage(DOVO_WM_CHECKEMPTYMINIFRAME);
}
