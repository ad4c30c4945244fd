/*
 * Moves panes between this frame's layout tree and other places: their last docked position,
 * another floating frame, a target pane or an edge of the dock site. DockFrameStandard chooses
 * between merging through DockMultiFrame and docking through DockToTarget; both find and check a
 * target before moving anything. The frame that gave up its panes is then sent
 * DOVO_WM_CHECKEMPTYMINIFRAME, which may end it, so window handles are saved beforehand and tested
 * with IsWindow afterwards. Mind the results: DockMultiFrame and DockBarAtCursor return FALSE on
 * success, AddRecentControlBar returns TRUE.
 */
#include "ui/docking/CDovoBarContainerManager.h"
#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMultiMiniFrameWnd.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/docking/DovoSmartDockingSide.h"
#include "ui/frames/CDovoBaseTabWnd.h"
#include "ui/foundation/CDovoGlobalUtils.h"

namespace {

CPoint CursorPos() {
  CPoint cursor;
  ::GetCursorPos(&cursor);
  return cursor;
}

// A copy: docking a pane takes it out of the list being walked.
void CopyPanes(const CObList& from, CObList& panes) { panes.AddTail(const_cast<CObList*>(&from)); }

void SetFocusIfAccepted(CDovoBaseControlBar* bar) {
  if (bar != nullptr && bar->GetSafeHwnd() != nullptr && bar->CanFocus()) bar->SetFocus();
}

// The window that goes on with the drag the frame started.
void ContinueDrag(CWnd* window, BOOL newHotPoint) {
  if (window == nullptr || window->GetSafeHwnd() == nullptr) return;
  if (auto* bar = dynamic_cast<CDovoControlBar*>(window)) {
    bar->EnterDragMode(newHotPoint);
    return;
  }
  // A window that is not a control bar gets a left button press at the cursor, in its own client
  // coordinates, so that its own mouse handling takes up the drag.
  CPoint cursor = CursorPos();
  window->ScreenToClient(&cursor);
  window->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cursor.x, cursor.y));
}

// Takes handles instead of pointers because a pane may be destroyed while docking. Handles that
// are no longer windows, or do not belong to a docking pane, are skipped.
void RunAfterDock(const CList<HWND, HWND>& windows) {
  for (POSITION position = windows.GetHeadPosition(); position != nullptr;) {
    const HWND window = windows.GetNext(position);
    if (!::IsWindow(window)) continue;
    if (auto* pane = dynamic_cast<CDovoDockingControlBar*>(CWnd::FromHandlePermanent(window))) pane->OnAfterDock();
  }
}

}  // namespace

BOOL CDovoMultiMiniFrameWnd::DockToRecentPos(CDovoDockingControlBar* pane) {
  if (pane == nullptr) return FALSE;
  AddRemoveBarFromGlobalList(pane, FALSE);
  return pane->DockToBar(nullptr, nullptr, DM_DBL_CLICK);
}

BOOL CDovoMultiMiniFrameWnd::OnDockToRecentPos() {
  Restore();
  CObList panes;
  CopyPanes(GetControlBars(), panes);
  // All places are recorded in a pass of their own, while the tree is still whole; docking the
  // first pane would already change the tree the others are looked up in.
  for (POSITION position = panes.GetHeadPosition(); position != nullptr;) {
    if (auto* pane = dynamic_cast<CDovoDockingControlBar*>(panes.GetNext(position))) pane->StoreRecentDockInfo();
  }
  for (POSITION position = panes.GetHeadPosition(); position != nullptr;) {
    auto* pane = dynamic_cast<CDovoDockingControlBar*>(panes.GetNext(position));
    if (pane == nullptr) continue;
    AddRemoveBarFromGlobalList(pane, FALSE);
    pane->DockToBar(nullptr, nullptr, DM_DBL_CLICK);
  }
  if (CDovoDockManager* manager = GetDockManager()) manager->AdjustDockingLayout();
  // Sent, so the frame may be gone on return; nothing after this touches a member.
  SendMessage(DOVO_WM_CHECKEMPTYMINIFRAME);
  return TRUE;
}

BOOL CDovoMultiMiniFrameWnd::DockBarAtCursor(CDovoBaseControlBar* bar) {
  auto* pane = dynamic_cast<CDovoDockingControlBar*>(bar);
  CDovoDockingControlBar* target = nullptr;
  DWORD alignment = 0;
  BOOL onCaption = FALSE;
  BOOL onTabArea = FALSE;
  dovoGlobalUtils.FindDockTarget(GetContainerManager(), CursorPos(), target, alignment, onCaption, onTabArea);
  // Tested before the pane is touched, so a TRUE return leaves it where it was. An alignment of 0
  // means no side of the target was found.
  if (pane == nullptr || target == nullptr || alignment == 0) return TRUE;
  // The old layout lets go of the pane before this frame becomes its parent and the tree takes it
  // in.
  pane->UnDockControlBar(FALSE);
  pane->SetParent(this);
  if (GetContainerManager().InsertControlBar(pane, target, alignment)) {
    AddRemoveBarFromGlobalList(pane, TRUE);
    AdjustBarFrames();
    RecalcLayout();
    SendMessage(WM_NCPAINT);
  }
  StartRollUpTimer();
  SetFocusIfAccepted(pane);
  RecalcLayout();
  return FALSE;
}

BOOL CDovoMultiMiniFrameWnd::AddRecentControlBar(CDovoDockingControlBar* pane) {
  if (pane == nullptr) return FALSE;
  CDovoRecentDockInfo& recent = pane->m_recentDockInfo;
  // A pane remembers either a node it held itself or the node of a tabbed pane it sat in. The
  // first wins: the tabbed pane is looked for only when there is no node of its own.
  CDovoBarContainer* node = recent.GetRecentContainer(FALSE);
  CDovoBarContainer* tabNode = recent.GetRecentTabContainer(FALSE);
  if (node == nullptr && tabNode == nullptr) return FALSE;
  pane->SetParent(this);
  AddRemoveBarFromGlobalList(pane, TRUE);
  // The tabbed pane the pane last sat in, on the side of the node it held.
  CDovoBaseTabbedBar* tabbed = nullptr;
  if (node == nullptr) {
    tabbed =
        dynamic_cast<CDovoBaseTabbedBar*>(recent.IsRecentLeftBar(FALSE) ? tabNode->m_pLeftBar : tabNode->m_pRightBar);
  }
  // The remembered tabbed pane may have left this frame since. In that case the pane is placed by
  // the tree at the remembered node instead.
  if (tabbed != nullptr && HoldsPane(tabbed->GetSafeHwnd())) {
    pane->AttachToTabWnd(tabbed, DM_DBL_CLICK, TRUE);
    tabbed->ShowControlBar(TRUE, FALSE, TRUE);
    RecalcLayout();
  } else if (CDovoDockingControlBar* placed =
                 GetContainerManager().AddRecentControlBar(pane, node != nullptr ? node : tabNode)) {
    if (m_hHostedBar == nullptr) m_hHostedBar = placed->GetSafeHwnd();
    // When the returning pane is the only one shown, the frame goes back to its saved rectangle.
    // With others on screen it stays where it is.
    if (GetVisibleBarCount() == 1 && placed->IsWindowVisible()) {
      SetWindowPos(nullptr, m_rectDragStart.left, m_rectDragStart.top, m_rectDragStart.Width(),
                   m_rectDragStart.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    OnShowControlBar(placed, TRUE);
  }
  StartRollUpTimer();
  return TRUE;
}

BOOL CDovoMultiMiniFrameWnd::DockMultiFrame(CDovoMiniFrameWnd* other, int method) {
  auto* otherMulti = dynamic_cast<CDovoMultiMiniFrameWnd*>(other);
  if (otherMulti == nullptr || otherMulti == this) return TRUE;
  auto* first = dynamic_cast<CDovoControlBar*>(otherMulti->GetFirstVisibleBar());
  // The first shown pane speaks for the whole frame: if no side is enabled for it, nothing merges.
  if (first == nullptr || (first->GetEnabledAlignment() & CBRS_ALIGN_ANY) == 0) return TRUE;
  if (method != DM_MOUSE && method != DM_STANDARD) return TRUE;

  CDovoDockingControlBar* target = nullptr;
  DWORD alignment = 0;
  BOOL onCaption = FALSE;
  BOOL onTabArea = FALSE;
  dovoGlobalUtils.FindDockTarget(GetContainerManager(), CursorPos(), target, alignment, onCaption, onTabArea);
  if (target == nullptr) return TRUE;
  const BOOL asTabs = onCaption || onTabArea;
  // A hit on a caption or tab area means tabs and needs no side; elsewhere on the pane a side is
  // required.
  if (!asTabs && alignment == 0) return TRUE;

  // The window that carries on the drag once the frame it started in is gone.
  CWnd* dragged = first;
  auto* tabbed = dynamic_cast<CDovoBaseTabbedBar*>(first);
  // For a tabbed pane the drag goes on with its first visible tab, a window that can outlive the
  // tabbed pane around it.
  if (CDovoBaseTabWnd* tabs = tabbed != nullptr ? tabbed->GetUnderlyingTabWnd() : nullptr) {
    int index = -1;
    if (CWnd* tab = tabs->GetFirstVisibleTab(index)) dragged = tab;
  }
  const HWND draggedWindow = dragged->GetSafeHwnd();
  CDovoBarContainerManager& theirs = otherMulti->GetContainerManager();
  if (asTabs) {
    if (!AddManagerAsTabs(target, theirs)) return TRUE;
  } else if (!GetContainerManager().AddManagerAtBar(target, alignment, &theirs, TRUE)) {
    return TRUE;
  }
  const HWND otherWindow = otherMulti->GetSafeHwnd();
  otherMulti->SendMessage(DOVO_WM_CHECKEMPTYMINIFRAME);
  // The other frame can survive, for instance when AddManagerAsTabs passed over a pane that cannot
  // be attached. It then returns to where its drag began.
  if (::IsWindow(otherWindow)) {
    const CRect& back = otherMulti->m_rectDragStart;
    otherMulti->SetWindowPos(nullptr, back.left, back.top, back.Width(), back.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  }
  RecalcLayout();
  // Only a live mouse drag is carried on; with DM_STANDARD the frame has already been dropped.
  if (method == DM_MOUSE && ::IsWindow(draggedWindow)) ContinueDrag(CWnd::FromHandle(draggedWindow), TRUE);
  StartRollUpTimer();
  return FALSE;
}

BOOL CDovoMultiMiniFrameWnd::AddManagerAsTabs(CDovoDockingControlBar* target, CDovoBarContainerManager& other) {
  if (target == nullptr || !target->CanBeAttached()) return FALSE;
  CObList panes;
  CopyPanes(other.m_lstBars, panes);
  BOOL attached = FALSE;
  for (POSITION position = panes.GetHeadPosition(); position != nullptr;) {
    auto* pane = dynamic_cast<CDovoDockingControlBar*>(panes.GetNext(position));
    // A pane that cannot be attached stays in the other tree. With three panes of which one
    // refuses, two can become tabs, the result is TRUE and the third remains behind.
    if (pane == nullptr || !pane->CanBeAttached()) continue;
    AddRemoveBarFromGlobalList(pane, FALSE);
    if (pane->AttachToTabWnd(target, DM_MOUSE, TRUE) != nullptr) attached = TRUE;
  }
  if (attached) {
    AdjustBarFrames();
    RecalcLayout();
  }
  return attached;
}

DovoMoveOutcome CDovoMultiMiniFrameWnd::DockToTarget(int method, CDovoDockingControlBar* target, int origin) {
  // kFrameMayMove tells the caller that nothing was docked and the frame still floats. Method 2
  // makes tabs, so it cannot do without a target that takes them.
  if (method == 0 || (method == 2 && (target == nullptr || !target->CanBeAttached()))) return kFrameMayMove;
  CDovoDockManager* manager = GetDockManager();
  if (manager == nullptr) return kFrameMayMove;

  auto* firstVisible = dynamic_cast<CDovoDockingControlBar*>(GetFirstVisibleBar());
  const CPoint cursor = CursorPos();
  CObList panes;
  CopyPanes(GetControlBars(), panes);
  CList<HWND, HWND> windows;
  for (POSITION position = panes.GetHeadPosition(); position != nullptr;) {
    auto* pane = dynamic_cast<CDovoDockingControlBar*>(panes.GetNext(position));
    if (pane == nullptr) continue;
    // Places are recorded and handles collected before anything moves, while each pane is still in
    // this tree.
    pane->StoreRecentDockInfo();
    windows.AddTail(pane->GetSafeHwnd());
  }

  if (target != nullptr) {
    CDovoDockingControlBar* first = GetContainerManager().GetFirstBar();
    // Acceptance has to be mutual, and the tree's first pane answers for all the others.
    if (first == nullptr || !first->CanAcceptBar(target) || !target->CanAcceptBar(first)) return kFrameMayMove;
    if (!first->IsWindowVisible() && panes.GetCount() == 1 && (first->GetDockMode() & CDovoDockManager::kStandard)) {
      // With flags of 0 ModifyStyle changes the style bit alone and neither shows nor repaints the
      // window.
      first->ModifyStyle(0, WS_VISIBLE, 0);
    }
    if (method == 1) {
      // A lit marker is the user's choice of side, wherever the cursor is.
      DWORD side = 0;
      BOOL outerEdge = FALSE;
      const BOOL sideFound =
          DovoSmartMarkerSide(manager, side, outerEdge) ||
          dovoGlobalUtils.CheckAlignment(cursor, target, CDovoDockManager::m_dockSensitivity, FALSE, side);
      // The tree is handed over whole instead of pane by pane. If the target refuses it, the frame
      // goes on floating.
      if (!sideFound || !target->DockContainer(GetContainerManager(), side, origin)) {
        return kFrameMayMove;
      }
    } else if (method == 2) {
      for (POSITION position = panes.GetHeadPosition(); position != nullptr;) {
        auto* pane = dynamic_cast<CDovoDockingControlBar*>(panes.GetNext(position));
        if (pane == nullptr) continue;
        // A tab is no longer a floating bar in its own right, so it leaves the global list before
        // it is attached.
        AddRemoveBarFromGlobalList(pane, FALSE);
        pane->AttachToTabWnd(target, origin, TRUE);
      }
      ShowWindow(SW_HIDE);
      SetWindowPos(nullptr, m_rectDragStart.left, m_rectDragStart.top, m_rectDragStart.Width(),
                   m_rectDragStart.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
      // Ends any mode the window is in, such as mouse capture, while it still exists to receive
      // the message; the check below may destroy it.
      SendMessage(WM_CANCELMODE);
      // Every pane left: the frame is gone, and whoever moves it must know.
      SendMessage(DOVO_WM_CHECKEMPTYMINIFRAME);
      return kFrameDockedAway;
    } else {
      return kFrameMayMove;
    }
  } else {
    DWORD side = 0;
    BOOL outerEdge = FALSE;
    // Without a target pane only the edges of the dock site are left, and a cursor near none of
    // them docks nothing.
    if (!manager->IsPointNearDockSite(cursor, side, outerEdge)) return kFrameMayMove;
    CDovoSlider* slider = CDovoDockingControlBar::CreateDefaultSlider(side, manager->GetDockSiteFrameWnd());
    if (slider == nullptr) return kFrameMayMove;
    slider->SetBarAlignment(side);
    CRect tree;
    GetContainerManager().GetManagerRect(tree);
    // The tree's floating rectangle is adjusted for the chosen side and applied to the tree before
    // the slider takes it over.
    manager->AdjustRectToClientArea(tree, side);
    HDWP hdwp = nullptr;
    GetContainerManager().ResizeManager(tree, hdwp);
    // The branches differ in order as well as in flags. At an outer edge the slider joins the dock
    // manager before it takes the tree; otherwise it takes the tree first. Keep each order when
    // changing either.
    if (outerEdge) {
      manager->AddControlBar(slider, FALSE, FALSE, TRUE);
      slider->AddManager(&GetContainerManager(), TRUE);
    } else {
      slider->AddManager(&GetContainerManager(), FALSE);
      manager->AddControlBar(slider, TRUE, FALSE, FALSE);
    }
  }

  // The handle is saved in a local because the message may end the frame. Members are used again
  // only if IsWindow confirms that it is still there.
  const HWND window = m_hWnd;
  SendMessage(DOVO_WM_CHECKEMPTYMINIFRAME);
  if (::IsWindow(window)) {
    SetWindowPos(nullptr, m_rectDragStart.left, m_rectDragStart.top, m_rectDragStart.Width(), m_rectDragStart.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    StartRollUpTimer();
  }
  if (origin == TRUE && firstVisible != nullptr && ::IsWindow(firstVisible->GetSafeHwnd())) {
    ContinueDrag(firstVisible, FALSE);
  }
  if (target != nullptr) {
    target->RecalcLayout();
  } else if (firstVisible != nullptr && ::IsWindow(firstVisible->GetSafeHwnd())) {
    firstVisible->AdjustDockingLayout();
  }
  // Comes last, when the layouts around the docked panes have been recalculated.
  RunAfterDock(windows);
  return kFrameDockedAway;
}

CDovoDockingControlBar* CDovoMultiMiniFrameWnd::DockFrameStandard(BOOL& docked) {
  docked = FALSE;
  if (!CanDockAtCursor()) return nullptr;
  CList<HWND, HWND> windows;
  const CObList& panes = GetControlBars();
  for (POSITION position = panes.GetHeadPosition(); position != nullptr;) {
    if (auto* pane = dynamic_cast<CDovoDockingControlBar*>(panes.GetNext(position))) {
      // Collected now because docking empties the list. Handles can still be tested afterwards,
      // pointers could not.
      windows.AddTail(pane->GetSafeHwnd());
    }
  }
  // Changing parents and hiding windows can move the focus, so it is noted here and given back
  // below if its window survives.
  const HWND focus = ::GetFocus();
  // The pane the drop names, and whether it takes the panes as its tabs: the
  // dock manager's answer for the frame's first shown pane.
  auto* first = dynamic_cast<CDovoDockingControlBar*>(GetFirstVisibleBar());
  CDovoBaseControlBar* found = nullptr;
  const BOOL smart = (GetDockingMode() & CDovoDockManager::kSmartDocking) != 0;
  const int status =
      first != nullptr ? first->IsPointOnDockSite(smart ? -1 : CDovoDockManager::m_dockSensitivity, found) : 0;
  auto* target = dynamic_cast<CDovoDockingControlBar*>(found);
  CDovoMiniFrameWnd* targetFrame = target != nullptr ? target->GetParentMiniFrame() : nullptr;
  if (targetFrame != nullptr) {
    auto* multi = dynamic_cast<CDovoMultiMiniFrameWnd*>(targetFrame);
    // The roles turn round here: the frame under the cursor takes in this one. Its TRUE means
    // nothing merged, hence the negation. Over a plain mini frame, or over this frame itself,
    // docked stays FALSE.
    if (multi != nullptr && multi != this) docked = !multi->DockMultiFrame(this, DM_STANDARD);
  } else if (status != kDockingStatusNone) {
    // A tab status or a drop on a tab gives method 2, anything else method 1. With no target,
    // method 1 goes on to the dock site's edge, while method 2 is turned down at once.
    const int method = status == kDockingStatusTab || m_dragFrame.m_bDroppedOnTab ? 2 : 1;
    docked = DockToTarget(method, target, DM_STANDARD) == kFrameDockedAway;
  }
  // Docking may have ended this frame, so from here on only locals and the caller's docked flag
  // are used.
  if (focus != nullptr && ::IsWindow(focus)) ::SetFocus(focus);
  if (docked) RunAfterDock(windows);
  return nullptr;
}
