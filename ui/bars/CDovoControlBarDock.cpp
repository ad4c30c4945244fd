/*
 * Moves a bar into a dock bar. DockToBar runs OnBeforeDock, PerformDock and OnAfterDock in that
 * order and stops at the first refusal. PerformDock checks that bar and dock bar accept each
 * other, attaches the bar, which takes it out of its old mini frame or dock bar and changes its
 * parent, and then has the dock bar place it. The other methods undo the link or answer whether a
 * bar may dock or counts as a tab.
 */
#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/bars/CDovoTabbedToolbar.h"
#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingCBWrapper.h"
#include "ui/docking/CDovoMiniFrameWnd.h"

BOOL CDovoControlBar::DockToBar(CDovoDockBar* dockBar, LPCRECT rect, int dockMethod) {
  if (!OnBeforeDock(dockBar, rect, dockMethod)) return FALSE;
  if (!PerformDock(dockBar, rect, dockMethod)) return FALSE;
  OnAfterDock(dockBar, rect, dockMethod);
  return TRUE;
}

BOOL CDovoControlBar::OnBeforeDock(CDovoDockBar*& dockBar, LPCRECT rect, int dockMethod) {
  (void)dockBar;
  (void)rect;
  (void)dockMethod;
  // Read while the bar is still in the mini frame, since docking takes it out.
  if (CDovoMiniFrameWnd* miniFrame = GetParentMiniFrame()) m_nPinState = miniFrame->m_nPinState;
  return TRUE;
}

BOOL CDovoControlBar::PerformDock(CDovoDockBar* dockBar, LPCRECT rect, int dockMethod) {
  if (dockMethod == DM_DBL_CLICK) {
    // A double click goes back to the last dock bar whatever the caller passed. The pointer is a
    // copy, so OnAfterDock still gets the caller's dock bar.
    dockBar = m_recentDockInfo.m_pRecentDockBar;
    if (dockBar == nullptr) {
      if (CDovoDockManager* manager = DockSiteManager()) manager->DockControlBar(this);
      return TRUE;
    }
  }
  if (dockBar == nullptr || !CanBeDocked(dockBar) || !dockBar->CanAcceptBar(this)) return FALSE;
  CRect window;
  // The rectangle and the capture state have to be read before AttachToDockBar, which changes the
  // parent and sends the mini frame a button-up.
  GetWindowRect(window);
  CDovoMiniFrameWnd* miniFrame = GetParentMiniFrame();
  const BOOL frameDragged = miniFrame == nullptr || miniFrame->IsCaptured();

  dockBar->SetRedraw(FALSE);
  AttachToDockBar(dockBar, dockMethod);
  // With a method other than these three the bar is attached but not placed in a row here.
  if (dockMethod == DM_MOUSE) {
    dockBar->DockControlBar(this, dockMethod, window);
    // The drag that brought the bar here goes on with the bar docked.
    if (frameDragged) ReEnterDragMode();
  } else if (dockMethod == DM_DBL_CLICK || dockMethod == DM_RECT) {
    dockBar->DockControlBar(this, dockMethod, rect);
  }
  dockBar->SetRedraw(TRUE);
  return TRUE;
}

void CDovoControlBar::AttachToDockBar(CDovoDockBar* dockBar, int dockMethod) {
  if (dockBar == nullptr) return;
  m_parentDockBar = dockBar;
  ReparentToDockBar(dockBar, dockMethod);
  // With the floating flag off, CalcInsideRect leaves room for the gripper again.
  SetBarStyle((GetBarStyle() | CBRS_BORDER_ANY) & ~CBRS_FLOATING);
  SetBarAlignment(dockBar->GetCurrentAlignment());
}

void CDovoControlBar::ReparentToDockBar(CDovoDockBar* dockBar, int dockMethod) {
  OnBeforeChangeParent(dockBar);
  if (CDovoMiniFrameWnd* miniFrame = GetParentMiniFrame()) {
    // One mini frame is kept per drag: while its handle is held, a second frame the bar leaves is
    // not kept.
    const BOOL keepForDrag = dockMethod == DM_MOUSE && m_hwndMiniFrameToBeClosed == nullptr;
    miniFrame->RemoveControlBar(this, FALSE, keepForDrag);
    if (keepForDrag) m_hwndMiniFrameToBeClosed = miniFrame->GetSafeHwnd();
    // The mini frame is told the button went up because the drag passes to the bar itself.
    if (dockMethod == DM_MOUSE) miniFrame->SendMessage(WM_LBUTTONUP);
  }
  CWnd* oldParent = GetParent();
  SetParent(dockBar);
  OnAfterChangeParent(oldParent);
  OnAfterUndock();
}

void CDovoControlBar::OnBeforeChangeParent(CWnd* newParent, BOOL delay) {
  CDovoBaseControlBar::OnBeforeChangeParent(newParent, delay);
  RemoveFromDockBar();
}

void CDovoControlBar::RemoveFromDockBar() {
  if (CDovoDockBar* dockBar = GetParentDockBar()) dockBar->RemoveControlBar(this);
}

void CDovoControlBar::OnAfterUndock() {
  UpdateStoredRect();
  // Runs after docking as well: under a dock bar the links stay, under any other parent they are
  // cleared, so RecalcLayout stops treating the bar as part of a row.
  if (dynamic_cast<CDovoDockBar*>(GetParent()) != nullptr) return;
  m_parentDockBar = nullptr;
  m_dockRow = nullptr;
}

void CDovoControlBar::UnDockControlBar(BOOL delay) {
  if (CDovoDockBar* dockBar = GetParentDockBar()) dockBar->RemoveControlBar(this);
  // With delay set, the layout is left to the caller, who can move several bars and adjust once.
  if (!delay) AdjustDockingLayout();
}

BOOL CDovoControlBar::CanBeDocked(CDovoDockBar* dockBar) const {
  // Both sides are CBRS_ALIGN bits: a bar enabled for top and bottom (0xA000) and a dock bar on
  // the left (0x1000) share none, so the answer is FALSE. The dock bar must not be null.
  return (GetEnabledAlignment() & dockBar->GetCurrentAlignment()) != 0;
}

BOOL CDovoControlBar::IsTabbed() const {
  CWnd* parent = GetParent();
  // A wrapped bar is a tab of whatever tab window holds its wrapper.
  if (dynamic_cast<CDovoDockingCBWrapper*>(parent) != nullptr) {
    return dynamic_cast<CDovoBaseTabWnd*>(parent->GetParent()) != nullptr;
  }
  const auto* tabs = dynamic_cast<CDovoBaseTabWnd*>(parent);
  if (tabs == nullptr) return FALSE;
  // For a bar without a wrapper the tab window's holder decides; a wrapped bar was answered above
  // by its tab window alone.
  const CWnd* holder = tabs->GetParent();
  return dynamic_cast<const CDovoBaseTabbedBar*>(holder) != nullptr ||
         dynamic_cast<const CDovoTabbedToolbar*>(holder) != nullptr;
}
