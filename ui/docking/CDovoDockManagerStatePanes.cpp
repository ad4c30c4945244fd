/*
 * Gives panes their loaded place, visibility and tabs. A loaded pane is first freed from its
 * tabbed pane and mini frame, then made a child of the dock site, sized and shown or hidden; a
 * tabbed pane with a default slider then gathers its recorded tabs. Those tab ids are looked up
 * through the slider's container tree, so the tree has to stand before the pane is placed. Two
 * further functions hand loaded tab details to fixed tabbed panes and hide the panes whose ids are
 * listed as hidden.
 */
#include "ui/docking/CDovoBarContainer.h"
#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/docking/DovoDockLayoutRestore.h"
#include "ui/frames/CDovoBaseTabWnd.h"

namespace {

using Pane = CDovoDockingControlBar;

// Back at its remembered place, which here is the tabbed pane.
constexpr int kDockToShow = 3;

// Gives null both for an id that finds no bar and for a bar that is not a docking pane.
Pane* FindPane(CDovoDockManager& manager, int id) {
  return dynamic_cast<Pane*>(manager.FindBarByID(static_cast<UINT>(id), TRUE));
}

void LeaveMiniFrame(Pane& pane) {
  if (CDovoMiniFrameWnd* frame = pane.GetParentMiniFrame()) frame->RemoveControlBar(&pane, FALSE);
}

BOOL IsTabOf(const CDovoBaseTabbedBar& tabbed, const CWnd* window) {
  for (int tab = 0; tab < tabbed.GetTabsNum(); tab++) {
    if (tabbed.GetTab(tab) == window) return TRUE;
  }
  return FALSE;
}

// The tab ids the tree's record gave the tabbed pane it made.
const CList<int, int>* RecordedTabIds(Pane& tabbed) {
  CDovoSlider* slider = tabbed.GetDefaultSlider();
  if (slider == nullptr || slider->m_pContainerManager == nullptr) return nullptr;
  BOOL left = FALSE;
  CDovoBarContainer* node = slider->m_pContainerManager->FindContainer(&tabbed, left);
  return node != nullptr ? node->GetTabIDList(&tabbed) : nullptr;
}

void TakeBackTabs(CDovoDockManager& manager, CDovoBaseTabbedBar& tabbed) {
  const CList<int, int>* ids = RecordedTabIds(tabbed);
  if (ids == nullptr) return;
  for (POSITION position = ids->GetHeadPosition(); position != nullptr;) {
    Pane* tab = FindPane(manager, ids->GetNext(position));
    // Skipping tabs already present makes a second call harmless, and a tabbed pane is never
    // attached to itself.
    if (tab == nullptr || tab == &tabbed || IsTabOf(tabbed, tab)) continue;
    if (tab->IsAutoHideMode()) {
      tab->ChangeAutoHideMode(FALSE, tab->GetCurrentAlignment(), nullptr, FALSE);
    } else {
      DovoTakeOutOfTabbedPane(*tab);
    }
    // A pane freed from auto-hide or from another tabbed pane may still sit in a mini frame, so
    // this runs after either branch.
    LeaveMiniFrame(*tab);
    tab->AttachToTabWnd(&tabbed, kDockToShow, FALSE);
  }
  if (tabbed.GetTabsNum() == 0) return;
  // The restored details describe tabs by id, so they are applied once, after the loop has
  // attached the tabs.
  tabbed.ApplyRestoredTabInfo();
  tabbed.RecalcLayout();
}

}  // namespace

void DovoPlaceLoadedPane(CDovoDockManager& manager, CDovoDockingControlBar& pane) {
  CFrameWnd* site = manager.GetDockSiteFrameWnd();
  if (pane.GetSafeHwnd() == nullptr || site == nullptr) return;
  DovoTakeOutOfTabbedPane(pane);
  LeaveMiniFrame(pane);
  pane.SetParent(site);
  // Rectangles stored while docked are in the dock site's client area.
  const CRect& loaded = pane.m_rectSavedDockedRect;
  // An empty rectangle, such as (0, 0, 0, 0) or one with no width, leaves the pane at its present
  // place and size.
  if (!loaded.IsRectEmpty()) {
    pane.SetWindowPos(nullptr, loaded.left, loaded.top, loaded.Width(), loaded.Height(), SWP_NOZORDER | SWP_NOACTIVATE,
                      nullptr);
  }
  const BOOL visible = DovoLoadedVisibility(pane);
  // DovoTakeOutOfTabbedPane shows the pane it frees, so the loaded visibility must be applied
  // after it or a hidden pane would stay on screen.
  pane.ShowWindow(visible ? SW_SHOWNOACTIVATE : SW_HIDE);
  CDovoSlider* slider = pane.GetDefaultSlider();
  if (slider != nullptr) slider->ShowControlBar(&pane, visible);
  if (auto* tabbed = dynamic_cast<CDovoBaseTabbedBar*>(&pane); tabbed != nullptr && slider != nullptr) {
    TakeBackTabs(manager, *tabbed);
  }
}

void DovoApplyFixedTabs(CDovoDockManager& manager, const DovoDockLayoutRecord& layout) {
  for (const DovoDockLayoutRecord::FixedTabbedPane& fixed : layout.fixedTabbedPanes) {
    // The pane found when the block was read, as long as the frame still
    // lists it.
    if (fixed.tabs == nullptr || manager.m_lstControlBars.Find(fixed.pane) == nullptr) continue;
    CDovoBaseTabWnd* tabs = fixed.pane->GetUnderlyingTabWnd();
    if (tabs == nullptr) continue;
    DovoTakeRestoredTabs(*tabs, *fixed.tabs);
    fixed.pane->ApplyRestoredTabInfo(TRUE);
  }
}

void DovoCloseHiddenPanes(CDovoDockManager& manager, const std::vector<int>& ids) {
  CFrameWnd* site = manager.GetDockSiteFrameWnd();
  for (int id : ids) {
    Pane* pane = id != -1 ? FindPane(manager, id) : nullptr;
    if (pane == nullptr || site == nullptr) continue;
    // The tests run in this order and one branch applies: a tab whose tabbed pane floats leaves
    // the tabbed pane here, and the mini frame branch is not tried.
    if (CDovoBaseTabbedBar* tabbed = pane->GetParentTabbedBar()) {
      pane->SetParent(site);
      tabbed->RemoveControlBar(pane);
    } else if (CDovoMiniFrameWnd* frame = pane->GetParentMiniFrame()) {
      frame->RemoveControlBar(pane, FALSE);
      pane->SetParent(site);
    } else if (pane->IsAutoHideMode()) {
      pane->ChangeAutoHideMode(FALSE, pane->GetCurrentAlignment(), nullptr, FALSE);
    } else {
      pane->UnDockControlBar();
    }
    pane->ShowWindow(SW_HIDE);
    // Removing before adding keeps a pane that is already on the hidden list from being entered
    // twice.
    manager.RemoveHiddenBar(pane);
    manager.AddHiddenBar(pane);
  }
}
