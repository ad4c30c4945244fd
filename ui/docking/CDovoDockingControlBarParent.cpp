#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMultiMiniFrameWnd.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/frames/CDovoMDIChildWnd.h"

void CDovoDockingControlBar::OnBeforeChangeParent(CWnd* newParent, BOOL delay) {
  const BOOL toMDIChild = dynamic_cast<CDovoMDIChildWnd*>(newParent) != nullptr;
  // A tabbed document goes back to where it was docked when it closes.
  if (toMDIChild) StoreRecentDockInfo();
  // Otherwise its old slider tree, and the dock manager's list, would go on
  // laying out a pane that lives elsewhere.
  if (toMDIChild || dynamic_cast<CDovoMiniFrameWnd*>(newParent) != nullptr ||
      dynamic_cast<CDovoBaseTabWnd*>(newParent) != nullptr) {
    UnDockControlBar(delay);
  }
  CDovoControlBar::OnBeforeChangeParent(newParent, delay);
}

void CDovoDockingControlBar::OnAfterChangeParent(CWnd* oldParent) {
  CDovoControlBar::OnAfterChangeParent(oldParent);
  auto* oldFrame = dynamic_cast<CDovoMultiMiniFrameWnd*>(oldParent);
  if (oldFrame != nullptr && oldFrame->GetSafeHwnd() != nullptr && oldFrame->GetBarCount() == 1) {
    oldFrame->AdjustBarFrames();
  }
  if (GetParentMiniFrame() != nullptr) CDovoMiniFrameWnd::AddRemoveBarFromGlobalList(this, TRUE);
}

void CDovoDockingControlBar::StoreRecentDockInfo() {
  // A tab is where its tabbed pane is.
  CDovoDockingControlBar* placed = this;
  if (CDovoBaseTabbedBar* tabbed = IsTabbed() ? GetParentTabbedBar() : nullptr) placed = tabbed;
  if (CDovoMiniFrameWnd* frame = placed->GetParentMiniFrame()) {
    frame->StoreRecentDockInfo(placed);
  } else if (CDovoSlider* slider = placed->GetDefaultSlider()) {
    slider->StoreRecentDockInfo(placed);
  }
}

void CDovoDockingControlBar::StoreRecentTabInfo() {
  CDovoBaseTabbedBar* tabbed = IsTabbed() ? GetParentTabbedBar() : nullptr;
  if (tabbed == nullptr) return;
  if (CDovoMiniFrameWnd* frame = GetParentMiniFrame()) {
    frame->StoreRecentTabRelatedInfo(this, tabbed);
  } else if (CDovoSlider* slider = tabbed->GetDefaultSlider()) {
    slider->StoreTabRecentDockInfo(this, tabbed);
  }
}
