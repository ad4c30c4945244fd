/*
 * Finds the dock manager behind a window, works out where a dragged pane would land, moves bars to
 * a new parent and forces a frame to lay itself out again. GetDockingTarget drives the drag part:
 * FindDockTarget picks the pane at the point, then the allowed sides, the right to become a tab
 * and the refusal rules are tested in turn before a rectangle is computed. Answers come back
 * through reference parameters that are reset first, so an early return leaves defined values.
 */
#include <afxdlgs.h>

#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoBarContainerManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoMultiMiniFrameWnd.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/CDovoOleCntrFrameWnd.h"
#include "ui/frames/CDovoOleDocIPFrameWnd.h"
#include "ui/frames/CDovoOleIPFrameWnd.h"

namespace {

CDovoDockManager* OwnDockManager(CWnd* window) {
  if (auto* frame = dynamic_cast<CDovoFrameWnd*>(window)) return frame->GetDockManager();
  if (auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(window)) return frame->GetDockManager();
  if (auto* frame = dynamic_cast<CDovoMDIChildWnd*>(window)) return frame->GetDockManager();
  if (auto* frame = dynamic_cast<CDovoOleIPFrameWnd*>(window)) return frame->GetDockManager();
  if (auto* frame = dynamic_cast<CDovoOleDocIPFrameWnd*>(window)) return frame->GetDockManager();
  if (auto* frame = dynamic_cast<CDovoOleCntrFrameWnd*>(window)) return frame->GetDockManager();
  return nullptr;
}

// A mini frame stands for the bar it holds.
CWnd* BarOf(CWnd* window) {
  if (auto* frame = dynamic_cast<CDovoMiniFrameWnd*>(window)) return frame->GetFirstControlBar();
  return window;
}

// A floating target takes only bars that dock at the same sides; a docked
// one only bars that may dock at its side.
bool SidesAgree(const CDovoControlBar& bar, const CDovoDockingControlBar& target) {
  // A bar enabled for left and right fits a target docked at the left, because the masks overlap.
  // It does not fit a floating target enabled for all four sides, because there the masks must be
  // equal.
  if (target.GetParentMiniFrame() != nullptr) return bar.GetEnabledAlignment() == target.GetEnabledAlignment();
  return (bar.GetEnabledAlignment() & target.GetCurrentAlignment()) != 0;
}

// The rectangle the dragged window would take beside the target.
CRect InsertedRect(const CDovoDockingControlBar& target, CWnd* dragged, const CDovoControlBar* bar, DWORD alignment) {
  CRect targetWindow;
  target.GetWindowRect(targetWindow);
  CRect inserted;
  // The dragged window's present rectangle goes in as the starting value, or an empty one when
  // there is no window. The slider rectangle and orientation are there for the call and are
  // dropped afterwards.
  if (dragged != nullptr) dragged->GetWindowRect(inserted);
  CSize minimum(0, 0);
  if (bar != nullptr) bar->GetMinSize(minimum);
  CRect slider;
  DWORD orientation = 0;
  CDovoBarContainerManager::CalcInsertRects(targetWindow, inserted, slider, orientation, alignment, minimum);
  return inserted;
}

// A pane never docks onto itself or its own frame, into a floating frame it
// may not share, nor onto a target that does not take it.
bool Refuses(const CDovoGlobalUtils& utils, const CDovoDockingControlBar& target, CWnd* dragged) {
  CDovoMiniFrameWnd* targetFrame = target.GetParentMiniFrame();
  if (targetFrame != nullptr && !utils.IsMultiPaneCapable(dragged)) return true;
  // The cast looks at the window itself, not at BarOf, so the bar inside a dragged mini frame is
  // not put to CanAcceptBar.
  auto* draggedBar = dynamic_cast<CDovoBaseControlBar*>(dragged);
  if (draggedBar != nullptr && !target.CanAcceptBar(draggedBar)) return true;
  // The null test matters: a docked target has no mini frame, so without it a null dragged window
  // would equal the null frame and be refused.
  return dragged == &target || (dragged != nullptr && dragged == targetFrame);
}

}  // namespace

// Climbs from mini frame to mini frame until a window yields a manager. Any other window that has
// none ends the search with null, so an ordinary child window must not expect its parents to be
// searched.
CDovoDockManager* CDovoGlobalUtils::GetDockManager(CWnd* window) {
  while (window != nullptr) {
    if (CDovoDockManager* manager = OwnDockManager(window)) return manager;
    if (dynamic_cast<CDialog*>(window) != nullptr || dynamic_cast<CPropertySheet*>(window) != nullptr) {
      // A dialog or property sheet that is the main window marks the application as dialog based.
      // The flag is set here and not cleared, so it outlasts the call.
      if (window == AfxGetMainWnd()) m_dialogApp = TRUE;
      return nullptr;
    }
    auto* miniFrame = dynamic_cast<CDovoMiniFrameWnd*>(window);
    if (miniFrame == nullptr) return nullptr;
    if (miniFrame->m_pDockManager != nullptr) return miniFrame->m_pDockManager;
    // A mini frame without a manager hands the search on; m_climbToOwner decides whether to its
    // owner or to its parent, which can be different windows.
    window = m_climbToOwner ? miniFrame->GetOwner() : miniFrame->GetParent();
  }
  return nullptr;
}

void CDovoGlobalUtils::SetNewParent(const CObList& bars, CWnd* newParent, BOOL checkVisible) const {
  for (POSITION position = bars.GetHeadPosition(); position != nullptr;) {
    auto* bar = dynamic_cast<CDovoBaseControlBar*>(bars.GetNext(position));
    // The style bit is read instead of IsWindowVisible, so a bar still counts as visible while its
    // parent is hidden. GetNext has already moved the position on, so skipping a bar cannot stall
    // the loop.
    if (bar == nullptr || (checkVisible && (bar->GetStyle() & WS_VISIBLE) == 0)) continue;
    if (dynamic_cast<CDovoSlider*>(bar) != nullptr) {
      bar->SetParent(newParent);
      continue;
    }
    CRect rect;
    bar->GetWindowRect(rect);
    // The bar is hidden while it changes parent and then parked just outside the new parent's
    // client area: a 200 x 50 bar goes to (-200, -50). It can then be shown without flashing at
    // its old coordinates until a layout places it. With checkVisible false, bars that were hidden
    // end up shown too.
    bar->ShowWindow(SW_HIDE);
    bar->SetParent(newParent);
    bar->SetWindowPos(nullptr, -rect.Width(), -rect.Height(), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    bar->ShowWindow(SW_SHOW);
  }
}

BOOL CDovoGlobalUtils::FindDockTarget(CDovoBarContainerManager& container, CPoint point,
                                      CDovoDockingControlBar*& target, DWORD& alignment, BOOL& onCaption,
                                      BOOL& onTabArea) const {
  target = nullptr;
  alignment = 0;
  onCaption = FALSE;
  onTabArea = FALSE;
  const int sensitivity = CDovoDockManager::m_dockSensitivity;
  target = container.ControlBarFromPoint(point, sensitivity, TRUE, onTabArea, onCaption);
  // A hit on a caption or tab area leaves alignment at 0, since there is no side to dock at.
  // Callers must look at the two flags before they read the alignment.
  if (target != nullptr && (onCaption || onTabArea)) return TRUE;
  if (target == nullptr) {
    // Only the flags are wanted from the loose search: a pane merely near
    // the point is no target.
    container.ControlBarFromPoint(point, sensitivity, FALSE, onTabArea, onCaption);
    return TRUE;
  }
  // A pane that was hit but gives no valid side for this point is dropped, so the caller sees the
  // same null target as for a miss.
  if (!CheckAlignment(point, target, sensitivity, FALSE, alignment)) target = nullptr;
  return TRUE;
}

void CDovoGlobalUtils::GetDockingTarget(CDovoBarContainerManager& container, CWnd* dragged, CPoint point,
                                        CRect& targetRect, BOOL& dockAsTab, CDovoDockingControlBar*& target) const {
  targetRect.SetRectEmpty();
  dockAsTab = FALSE;
  target = nullptr;
  // A negative key state means the key is down: holding Ctrl suppresses docking, and all three
  // results stay empty.
  if (::GetKeyState(VK_CONTROL) < 0) return;

  DWORD alignment = 0;
  BOOL onCaption = FALSE;
  BOOL onTabArea = FALSE;
  FindDockTarget(container, point, target, alignment, onCaption, onTabArea);
  if (target == nullptr) return;
  auto* bar = dynamic_cast<CDovoControlBar*>(BarOf(dragged));
  // From here on a refusal leaves target set. A non-null target therefore does not mean that
  // docking is possible; the rectangle and dockAsTab tell that.
  if (bar != nullptr && !SidesAgree(*bar, *target)) return;
  if (onCaption || onTabArea) {
    // Tabs need equal side masks even on a docked target, where SidesAgree was content with an
    // overlap, because bars sharing one place must be able to move to the same sides.
    dockAsTab = target->CanBeAttached() && AllowsAttach(dragged) && bar != nullptr &&
                bar->GetEnabledAlignment() == target->GetEnabledAlignment();
    if (!dockAsTab) return;
  }
  if (Refuses(*this, *target, dragged)) {
    dockAsTab = FALSE;
    return;
  }
  const DWORD enabled = bar != nullptr ? bar->GetEnabledAlignment() : 0;
  // For a tab alignment is 0, so the mask test fails and the call normally ends here with
  // dockAsTab set and an empty rectangle. A window without a bar has no enabled sides and also
  // stops here, unless m_ignoreEnabledAlignment is set.
  if ((enabled & alignment) == 0 && !CDovoDockManager::m_ignoreEnabledAlignment) return;
  targetRect = InsertedRect(*target, dragged, bar, alignment);
}

BOOL CDovoGlobalUtils::AllowsAttach(CWnd* window) const {
  // A mini frame answers for itself here; its first bar is not asked, unlike in the side tests.
  if (auto* frame = dynamic_cast<CDovoMiniFrameWnd*>(window)) return frame->CanBeAttached();
  if (auto* bar = dynamic_cast<CDovoControlBar*>(window)) return bar->CanBeAttached();
  return FALSE;
}

BOOL CDovoGlobalUtils::IsMultiPaneCapable(CWnd* window) const {
  auto* bar = dynamic_cast<CDovoControlBar*>(BarOf(window));
  if (bar == nullptr) return FALSE;
  // A bar already inside a multi-pane frame qualifies whatever its own style says. A mini frame is
  // judged by its first bar, and an empty one is not capable.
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
  // Setting the present size again would send no size message, so the frame grows by a pixel and
  // shrinks back: 800 x 600 becomes 801 x 601 and then 800 x 600. Redraw is off meanwhile to keep
  // the step from showing.
  frame->SetWindowPos(nullptr, 0, 0, rect.Width() + 1, rect.Height() + 1, resize);
  frame->SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), resize);
  frame->SetRedraw(TRUE);
  if (forceNonClient) {
    // SWP_FRAMECHANGED makes the system recalculate the non-client area although the size stays
    // the same. This must happen before m_adjustingMaximized is cleared below.
    frame->SetWindowPos(nullptr, 0, 0, 0, 0,
                        SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  m_adjustingMaximized = FALSE;
  // Turning redraw back on paints nothing by itself, so the frame and its children are invalidated
  // and painted at once.
  return frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}
