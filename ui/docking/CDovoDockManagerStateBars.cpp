/*
 * Puts bars back once a docking layout has been loaded. One function floats the loaded control
 * bars that are not docking panes and then lets each restore its own docked state, another docks a
 * pane at one side and switches it to auto-hide, and the last clears away sliders and tabbed panes
 * left with nothing in them. They work on the manager's lists, which docking, floating and
 * destroying can change, so bars are gathered or copied first where a pass may alter what it
 * walks.
 */
#include <algorithm>
#include <vector>

#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoAutoHideToolBar.h"
#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/docking/DovoDockLayoutRestore.h"

namespace {

using Pane = CDovoDockingControlBar;

// Shown back at the recent place the loaded state names.
constexpr int kShowMethod = 3;

BOOL IsOneSide(DWORD alignment) {
  return alignment == CBRS_ALIGN_LEFT || alignment == CBRS_ALIGN_RIGHT || alignment == CBRS_ALIGN_TOP ||
         alignment == CBRS_ALIGN_BOTTOM;
}

// A bar the manager still lists: one that an earlier step destroyed is not.
BOOL IsStillListed(CDovoDockManager& manager, CDovoBaseControlBar* bar) {
  // The lookup compares pointers only, and it has to come first: a destroyed bar is dropped there
  // before GetSafeHwnd would touch it.
  return manager.m_lstControlBars.Find(bar) != nullptr && bar->GetSafeHwnd() != nullptr;
}

// The pane stands docked at the frame's edge on the side, whatever it was.
void DockAtSide(CDovoDockManager& manager, Pane& pane, DWORD side) {
  if (pane.IsAutoHideMode()) {
    // On this path the pane leaves auto-hide with its current alignment and returns before
    // DockToFrameWindow, so the requested side is not used.
    pane.ChangeAutoHideMode(FALSE, pane.GetCurrentAlignment(), nullptr, FALSE);
    return;
  }
  if (CDovoBaseTabbedBar* tabbed = pane.GetParentTabbedBar()) {
    // A child window is destroyed with its parent, so the pane becomes the frame's child before
    // the tabbed pane lets go of it.
    pane.SetParent(manager.GetDockSiteFrameWnd());
    tabbed->RemoveControlBar(&pane);
    pane.SetCaptionStyle(TRUE);
  }
  pane.DockToFrameWindow(side);
}

}  // namespace

void DovoRestoreLoadedControlBars(CDovoDockManager& manager) {
  std::vector<CDovoControlBar*> collected;
  const auto collect = [&collected](CDovoBaseControlBar* bar) {
    auto* controlBar = dynamic_cast<CDovoControlBar*>(bar);
    if (controlBar == nullptr || dynamic_cast<Pane*>(bar) != nullptr) return;
    // A bar can be reached both through its dock bar and through the manager's list; it is kept
    // once, at the place where it was first found.
    if (std::find(collected.begin(), collected.end(), controlBar) == collected.end()) collected.push_back(controlBar);
  };
  for (POSITION position = manager.m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    CDovoBaseControlBar* bar = manager.m_lstControlBars.GetNext(position);
    if (auto* dockBar = dynamic_cast<CDovoDockBar*>(bar)) {
      for (POSITION docked = dockBar->m_lstControlBars.GetHeadPosition(); docked != nullptr;) {
        collect(dockBar->m_lstControlBars.GetNext(docked));
      }
    } else if (bar->CanFloatByStyle()) {
      collect(bar);
    } else if (auto* fixed = dynamic_cast<CDovoControlBar*>(bar); fixed != nullptr && fixed->IsStateLoaded()) {
      const CRect& loaded = fixed->m_rectSavedDockedRect;
      // SetWindowPos wants a size, not a far corner: a loaded (10, 20, 210, 50) places the bar at
      // 10, 20 with width 200 and height 30.
      fixed->SetWindowPos(nullptr, loaded.left, loaded.top, loaded.Width(), loaded.Height(),
                          SWP_NOZORDER | SWP_NOACTIVATE, nullptr);
      fixed->ShowControlBar(fixed->GetRestoredVisible(), FALSE, FALSE);
    }
  }
  for (POSITION position = manager.m_lstMiniFrames.GetHeadPosition(); position != nullptr;) {
    CDovoBaseControlBar* hosted = manager.m_lstMiniFrames.GetNext(position)->GetControlBar();
    if (dynamic_cast<CDovoToolBar*>(hosted) != nullptr) collect(hosted);
  }
  for (CDovoControlBar* bar : collected) {
    if (bar->IsStateLoaded() && dynamic_cast<CDovoBaseTabbedBar*>(bar) == nullptr) {
      bar->FloatControlBar(bar->m_recentDockInfo.m_rectRecentFloatingRect, kShowMethod);
    }
  }
  // Redocking waits until the first loop has floated the loaded bars, so that none returns to a
  // row where another still stands at its old place.
  for (CDovoControlBar* bar : collected) {
    if (bar->IsStateLoaded()) bar->RestoreLoadedDockState(&manager);
  }
}

void DovoRestoreAutoHidden(CDovoDockManager& manager, const DovoAutoHideRecord& record) {
  CFrameWnd* site = manager.GetDockSiteFrameWnd();
  auto* pane = dynamic_cast<Pane*>(manager.FindBarByID(static_cast<UINT>(record.id), TRUE));
  // A side made of several bits, or of none, is no edge to pin at.
  const DWORD side = record.alignment;
  if (pane == nullptr || site == nullptr || !IsOneSide(side)) return;
  DockAtSide(manager, *pane, side);
  CRect rect(record.rect);
  // The record holds screen coordinates. With the client origin at screen (100, 50), (300, 250,
  // 500, 650) becomes (200, 200, 400, 600), a pane 200 wide and 400 high. The size is set before
  // auto-hide is switched on.
  site->ScreenToClient(rect);
  pane->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE, nullptr);
  CDovoAutoHideToolBar* toolBar = pane->ChangeAutoHideMode(TRUE, side, nullptr, FALSE);
  if (toolBar != nullptr) {
    toolBar->m_bFirstDockingSwitch = record.groupValues[0];
    toolBar->m_bSecondDockingSwitch = record.groupValues[1];
    toolBar->m_bAutoHideText = record.groupValues[2];
    toolBar->SetRestoredVisible(record.visible);
  }
  if (pane->IsShowThroughAutoHideBar()) pane->ShowControlBar(record.visible, FALSE, FALSE);
}

void DovoRemoveEmptyGroups(CDovoDockManager& manager) {
  CDovoDockManager::BarList bars;
  // Destroying a bar may unlink it and others from the manager's list, which would spoil a
  // position held there. The walk uses a copy, from tail to head, and checks each entry against
  // the live list.
  bars.AddTail(&manager.m_lstControlBars);
  for (POSITION position = bars.GetTailPosition(); position != nullptr;) {
    CDovoBaseControlBar* bar = bars.GetPrev(position);
    if (!IsStillListed(manager, bar)) continue;
    if (auto* slider = dynamic_cast<CDovoSlider*>(bar)) {
      slider->RemoveSelfIfEmpty();
      continue;
    }
    auto* tabbed = dynamic_cast<CDovoBaseTabbedBar*>(bar);
    if (tabbed != nullptr && tabbed->GetTabsNum() == 0 && tabbed->CanFloatByStyle()) {
      tabbed->UnDockControlBar();
      tabbed->DestroyWindow();
    }
  }
}
