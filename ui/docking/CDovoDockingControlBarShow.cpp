#include <algorithm>

#include "ui/docking/CDovoAutoHideButton.h"
#include "ui/docking/CDovoAutoHideToolBar.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/frames/CDovoMDIFrameWnd.h"

namespace {

// Shows raise a counter the look may read; it stops at this.
constexpr int kShowCounterLimit = 50;

}  // namespace

BOOL CDovoDockingControlBar::IsVisible() const {
  if (!IsAutoHideMode()) return CDovoControlBar::IsVisible();
  return IsShowThroughAutoHideBar() && m_pAutoHideBar != nullptr && m_pAutoHideBar->IsVisible();
}

void CDovoDockingControlBar::ShowControlBar(BOOL show, BOOL delay, BOOL activate) {
  if (IsAutoHideMode()) {
    ShowAutoHidden(show, activate);
    return;
  }
  auto* mdiFrame = dynamic_cast<CDovoMDIFrameWnd*>(GetDockSite());
  if (show && mdiFrame != nullptr && mdiFrame->IsHiddenTabbedBar(GetSafeHwnd())) {
    // Its document was closed: shown, it is a document again.
    OnShowInMDITabs(TRUE);
    return;
  }
  if (IsMDITabbed()) {
    // A document pane is hidden by closing its child frame; posted, since
    // the close may take the pane's window with it.
    if (show) {
      ShowWindow(SW_SHOW);
    } else {
      GetParent()->PostMessage(WM_CLOSE);
    }
    return;
  }
  CDovoMiniFrameWnd* frame = GetParentMiniFrame();
  if (FloatsAlone() || IsTabbed()) {
    CDovoControlBar::ShowControlBar(show, delay, activate);
    if (frame != nullptr && !IsTabbed()) frame->OnShowControlBar(this, show);
    return;
  }
  ShowWindow(show ? SW_SHOW : SW_HIDE);
  CDovoSlider* slider = GetDefaultSlider();
  if (show && slider != nullptr) FitIntoSliderRect(slider);
  if (frame != nullptr) {
    frame->OnShowControlBar(this, show);
    return;
  }
  if (slider != nullptr) {
    if (show) m_showCounter = std::min(m_showCounter + 1, kShowCounterLimit);
    // The rest of the tree takes a hidden pane's room, and gives it back.
    slider->ShowControlBar(this, show);
  }
  if (!delay) AdjustDockingLayout();
}

void CDovoDockingControlBar::ShowAutoHidden(BOOL show, BOOL activate) {
  if (m_pAutoHideButton == nullptr || m_pAutoHideBar == nullptr) return;
  if (IsShowThroughAutoHideBar()) {
    // The button goes with the pane, and the pane slides in before it.
    if (!show && IsWindowVisible()) m_pAutoHideButton->ShowAttachedWindow(FALSE);
    m_pAutoHideBar->ShowAutoHideWindow(this, show);
    return;
  }
  // The button stays on its strip: showing slides the pane out over the
  // frame, hiding slides it back in.
  m_pAutoHideButton->ShowAttachedWindow(show);
  if (!show || !activate) return;
  SetFocus();
  if (m_active) return;
  m_active = TRUE;
  OnActivated(TRUE);
}

void CDovoDockingControlBar::FitIntoSliderRect(CDovoSlider* slider) {
  if (slider == nullptr) return;
  CRect tree;
  slider->GetManagerRect(tree);
  if (tree.IsRectEmpty()) return;
  CRect window;
  GetWindowRect(window);
  CRect both;
  both.UnionRect(tree, window);
  if (both == tree) return;
  CWnd* parent = GetParent();
  if (parent != nullptr) parent->ScreenToClient(tree);
  SetWindowPos(nullptr, tree.left, tree.top, tree.Width(), tree.Height(), SWP_NOZORDER | SWP_NOACTIVATE, nullptr);
}
