/*
 * Turns a pane into a tabbed MDI document, or hands the request to the tab group that holds it;
 * nothing happens unless the dock site is an MDI frame window.
 */
#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"

void CDovoDockingControlBar::OnShowInMDITabs(BOOL show) {
  if (IsAutoHideMode()) return;
  auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(GetDockSite());
  if (frame == nullptr) return;
  if (IsTabbed()) {
    if (CDovoBaseTabbedBar* tabbed = GetParentTabbedBar()) tabbed->OnShowInMDITabs(show);
    return;
  }
  frame->ConvertBarToTabbedDocument(this);
}

void CDovoDockingControlBar::ConvertToTabbedDocument(BOOL activate) {
  auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(GetDockSite());
  if (frame == nullptr || IsMDITabbed()) return;
  OnShowInMDITabs(TRUE);
  // Looked up after the conversion, which may give the pane a new parent.
  auto* child = dynamic_cast<CDovoMDIChildWnd*>(GetParent());
  if (activate && child != nullptr) frame->MDIActivate(child);
}
