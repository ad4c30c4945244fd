/*
 * Writes a multi-pane floating frame to an archive and puts its windows back together after a
 * layout was loaded. SetDockState starts from a container tree that already lists the panes: it
 * brings plain panes into this frame, refills tabbed panes with their recorded tabs, discards
 * tabbed panes left without any, and then shows the rest and sets up the caption. The helpers
 * first take a pane out of its present tab group or auto-hide state, because a window can have
 * only one place at a time.
 */
#include <vector>

#include "ui/docking/CDovoBarContainer.h"
#include "ui/docking/CDovoBarContainerManager.h"
#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoMultiMiniFrameWnd.h"
#include "ui/docking/DovoDockLayoutRestore.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

using Pane = CDovoDockingControlBar;

// A tab floats here only to leave its docked place.
const CRect kLeavingRect(0, 0, 10, 10);

void LeaveAutoHide(Pane& pane) {
  if (pane.IsAutoHideMode()) pane.ChangeAutoHideMode(FALSE, pane.GetCurrentAlignment(), nullptr, FALSE);
}

// A plain pane of the tree leaves wherever it is for the frame; FALSE when
// it cannot float.
BOOL MoveIntoFrame(Pane& pane, CDovoMiniFrameWnd& frame) {
  DovoTakeOutOfTabbedPane(pane);
  LeaveAutoHide(pane);
  CRect rect;
  pane.GetWindowRect(rect);
  pane.FloatControlBar(rect, DM_UNKNOWN, false);
  CDovoMiniFrameWnd* holder = pane.GetParentMiniFrame();
  // Whether floating worked is read from the result: a pane without a parent mini frame has stayed
  // where it was.
  if (holder == nullptr) return FALSE;
  if (holder != &frame) {
    // The window gets its new parent before the old holder drops it, so it already belongs to this
    // frame when the holder lets go.
    pane.SetParent(&frame);
    holder->RemoveControlBar(&pane, FALSE);
  }
  // Nothing moves or changes size here; SWP_FRAMECHANGED makes Windows work out the non-client
  // area again under the new parent.
  pane.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED,
                    nullptr);
  return TRUE;
}

BOOL IsTabOf(const CDovoBaseTabbedBar& tabbed, const CWnd* window) {
  for (int tab = 0; tab < tabbed.GetTabsNum(); tab++) {
    if (tabbed.GetTab(tab) == window) return TRUE;
  }
  return FALSE;
}

// A tabbed pane the tree's record made takes back the tabs the record
// names; FALSE when it is left without any.
BOOL TakeInTabs(CDovoDockManager& manager, CDovoBarContainerManager& tree, CDovoBaseTabbedBar& tabbed,
                CDovoMiniFrameWnd& frame) {
  BOOL left = FALSE;
  CDovoBarContainer* node = tree.FindContainer(&tabbed, left);
  // Without a node there is no ID list, the loop does not run, and the result depends only on tabs
  // already present.
  const CList<int, int>* ids = node != nullptr ? node->GetTabIDList(&tabbed) : nullptr;
  for (POSITION position = ids != nullptr ? ids->GetHeadPosition() : nullptr; position != nullptr;) {
    auto* tab = dynamic_cast<Pane*>(manager.FindBarByID(static_cast<UINT>(ids->GetNext(position)), TRUE));
    // Skips IDs that match no pane, the tabbed pane itself and panes that are already its tabs, so
    // an ID recorded twice attaches once.
    if (tab == nullptr || tab == &tabbed || IsTabOf(tabbed, tab)) continue;
    LeaveAutoHide(*tab);
    if (tab->GetParentTabbedBar() != nullptr) {
      DovoTakeOutOfTabbedPane(*tab);
    } else {
      tab->FloatControlBar(kLeavingRect, DM_UNKNOWN, false);
    }
    CDovoMiniFrameWnd* from = tab->GetParentMiniFrame();
    if (from == &frame) from = nullptr;
    if (from != nullptr) from->RemoveControlBar(tab, FALSE);
    tab->AttachToTabWnd(&tabbed, DM_UNKNOWN, FALSE);
    // Posted rather than sent, so the old frame checks itself only after the current work has
    // finished.
    if (from != nullptr) from->PostMessage(DOVO_WM_CHECKEMPTYMINIFRAME);
  }
  if (tabbed.GetTabsNum() == 0) return FALSE;
  tabbed.GetUnderlyingTabWnd()->SetActiveTab(0);
  tabbed.RecalcLayout();
  return TRUE;
}

}  // namespace

void CDovoMultiMiniFrameWnd::Serialize(CArchive& ar) {
  // Only written: the frame's own record refuses a loading archive.
  CDovoMiniFrameWnd::Serialize(ar);
  GetContainerManager().Serialize(ar);
}

void CDovoMultiMiniFrameWnd::SetDockState(CDovoDockManager* manager) {
  CDovoBarContainerManager& tree = GetContainerManager();
  if (tree.IsEmpty() || manager == nullptr) {
    PostMessage(DOVO_WM_CHECKEMPTYMINIFRAME);
    return;
  }
  // Works on a copy, since moving or removing panes can change the tree's list during the walk.
  std::vector<Pane*> panes;
  for (POSITION position = tree.m_lstBars.GetHeadPosition(); position != nullptr;) {
    if (auto* pane = dynamic_cast<Pane*>(tree.m_lstBars.GetNext(position))) panes.push_back(pane);
  }
  std::vector<CDovoBaseTabbedBar*> tabless;
  for (Pane* pane : panes) {
    auto* tabbed = dynamic_cast<CDovoBaseTabbedBar*>(pane);
    if (tabbed == nullptr) {
      // A pane that stays where it is has no place in this tree.
      if (!MoveIntoFrame(*pane, *this)) tree.RemoveControlBar(pane);
    } else if (!TakeInTabs(*manager, tree, *tabbed, *this)) {
      tabless.push_back(tabbed);
    }
  }
  for (CDovoBaseTabbedBar* tabbed : tabless) {
    RemoveControlBar(tabbed, FALSE, TRUE);
    tabbed->DestroyWindow();
  }
  if (tree.IsEmpty()) {
    // Sent, so the frame may be destroyed before the call returns; nothing may use it afterwards.
    SendMessage(DOVO_WM_CHECKEMPTYMINIFRAME);
    return;
  }
  for (POSITION position = tree.m_lstBars.GetHeadPosition(); position != nullptr;) {
    auto* pane = dynamic_cast<Pane*>(tree.m_lstBars.GetNext(position));
    if (pane == nullptr) continue;
    pane->ShowControlBar(DovoLoadedVisibility(*pane), FALSE, FALSE);
    AddRemoveBarFromGlobalList(pane, TRUE);
  }
  // A lone pane lends the frame its title and both icons; with several, the first pane's window
  // handle is kept instead.
  if (tree.m_lstBars.GetCount() == 1) {
    CDovoBaseControlBar* only = tree.GetFirstBar();
    CString title;
    only->GetWindowText(title);
    SetWindowText(title);
    SetIcon(only->GetBarIcon(FALSE), FALSE);
    SetIcon(only->GetBarIcon(TRUE), TRUE);
  } else {
    m_hHostedBar = tree.GetFirstBar()->GetSafeHwnd();
  }
  StartRollUpTimer();
  SetCaptionButtons(m_dwButtonFlags);
  RecalcLayout();
}
