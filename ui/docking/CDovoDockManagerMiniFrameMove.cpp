#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoMultiMiniFrameWnd.h"
#include "ui/docking/CDovoSmartDockingManager.h"
#include "ui/foundation/CDovoGlobalUtils.h"

namespace {

// Milliseconds between two readings of the docking clock.
long ElapsedMilliseconds(std::clock_t since, std::clock_t now) {
  return static_cast<long>((now - since) * 1000 / CLOCKS_PER_SEC);
}

// A frame of panes dragged over another multi frame of the same owner merges
// into it once it rested there for the pane delay. FALSE when no multi frame
// is there, and the frame docks by the other rules; else `result` is what
// the move answers.
BOOL MergeIntoMultiFrameUnderCursor(CDovoDockManager& manager, CDovoMiniFrameWnd* frame, BOOL& result) {
  result = TRUE;
  CDovoBaseControlBar* bar = frame->GetControlBar();
  const BOOL markersShown = manager.m_pSDManager != nullptr && manager.m_pSDManager->IsShown();
  const BOOL mayMerge = bar == nullptr || (!markersShown && (bar->GetBarStyle() & CBRS_FLOAT_MULTI) != 0 &&
                                           dynamic_cast<CDovoDockingControlBar*>(bar) != nullptr);
  CPoint cursor;
  ::GetCursorPos(&cursor);
  auto* multi = mayMerge ? dynamic_cast<CDovoMultiMiniFrameWnd*>(manager.FrameFromPoint(cursor, frame, TRUE)) : nullptr;
  // Only frames of one owner share their panes.
  if (multi == nullptr || ::GetWindow(multi->GetSafeHwnd(), GW_OWNER) != ::GetWindow(frame->GetSafeHwnd(), GW_OWNER)) {
    manager.m_pLastMultiMiniFrame = nullptr;
    return FALSE;
  }
  const std::clock_t now = CDovoDockManager::m_clockSource();
  if (manager.m_pLastMultiMiniFrame == nullptr) {
    manager.m_pLastMultiMiniFrame = multi;
    manager.m_clkLastTime = now;
    return TRUE;
  }
  // The frame rests over the same multi frame long enough: it merges in.
  if (manager.m_pLastMultiMiniFrame == multi &&
      ElapsedMilliseconds(manager.m_clkLastTime, now) > CDovoDockManager::kPaneDockDelay) {
    result = multi->DockMultiFrame(frame, DM_MOUSE);
    manager.m_clkLastTime = CDovoDockManager::m_clockSource();
    manager.m_pLastMultiMiniFrame = nullptr;
  }
  return TRUE;
}

}  // namespace

BOOL CDovoDockManager::OnMoveMiniFrame(CWnd* pFrame) {
  auto* frame = dynamic_cast<CDovoMiniFrameWnd*>(pFrame);
  if (frame == nullptr || ::GetKeyState(VK_CONTROL) < 0) return TRUE;

  // A frame dragged off the screen keeps a caption's height of itself on it.
  CRect window;
  frame->GetWindowRect(window);
  const int caption = frame->GetCaptionHeight();
  const CRect margins(caption, caption, caption, caption);
  CRect kept = window;
  dovoGlobalUtils.AdjustRectToWorkArea(kept, margins);
  if (kept.TopLeft() != window.TopLeft()) {
    frame->SetWindowPos(nullptr, kept.left, kept.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  BOOL merged = FALSE;
  if (MergeIntoMultiFrameUnderCursor(*this, frame, merged)) return merged;

  auto* bar = dynamic_cast<CDovoControlBar*>(frame->GetFirstControlBar());
  if (bar == nullptr || bar->GetEnabledAlignment() == 0) return TRUE;

  CWnd* target = nullptr;
  int status = kDockingStatusNone;
  auto* pane = dynamic_cast<CDovoDockingControlBar*>(bar);
  if (pane != nullptr) {
    CDovoBaseControlBar* targetPane = nullptr;
    status = pane->IsPointOnDockSite(m_dockSensitivity, targetPane);
    target = targetPane;
  } else {
    CDovoDockBar* dockBar = nullptr;
    if (bar->NeedsStateChange(m_dockSensitivity, dockBar) && dockBar != nullptr) {
      target = dockBar;
      status = 1;
    }
  }
  if (target == bar) status = kDockingStatusNone;

  // Only markers on the screen choose at once: markers that a pane's drag
  // made and put away do not spare a toolbar its wait.
  const BOOL markersShown = m_pSDManager != nullptr && m_pSDManager->IsShown();
  if (!markersShown && (target != nullptr || status == kDockingStatusBeside)) {
    const int delay = dynamic_cast<CDovoDockBar*>(target) != nullptr ? kToolbarDockDelay : kPaneDockDelay;
    const std::clock_t now = m_clockSource();
    if (target != m_pLastTargetBar || status != m_nLastDockStatus) {
      // A new target: the wait starts again, and the timer re-asks while
      // the cursor rests.
      m_pLastTargetBar = target;
      m_nLastDockStatus = status;
      m_clkLastTime = now;
      frame->SetDockDelayTimer(static_cast<UINT>(delay));
      return TRUE;
    }
    if (ElapsedMilliseconds(m_clkLastTime, now) < delay) return TRUE;
  }
  m_pLastTargetBar = nullptr;
  m_nLastDockStatus = 0;
  m_clkLastTime = m_clockSource();
  frame->KillDockDelayTimer();

  if (auto* dockBar = dynamic_cast<CDovoDockBar*>(target)) {
    // Docking takes the bar out of the frame, which may go with it.
    return bar->DockByMouse(dockBar) ? FALSE : TRUE;
  }
  // The frame docks its pane itself; on FALSE it may be gone.
  auto* targetPane = dynamic_cast<CDovoDockingControlBar*>(target);
  if (markersShown) return TRUE;
  if (status == kDockingStatusBeside) return frame->DockToTarget(1, targetPane, TRUE);
  if (status != kDockingStatusTab) return TRUE;
  const BOOL result = frame->DockToTarget(2, targetPane, TRUE);
  AdjustDockingLayout();
  return result;
}
