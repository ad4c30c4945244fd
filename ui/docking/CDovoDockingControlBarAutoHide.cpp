/*
 * Moves a pane between its docked place and the button strip at the frame's edge, and back. Going
 * in, the pane remembers its place, leaves its slider tree and gets a new slider of its own, and
 * the dock manager supplies the toolbar that stands for it. Coming back, timers, toolbar and
 * slider are let go before the pane docks again, as a tab of a given pane, at its recent place or
 * at its edge. The mode flag decides which way a toggle goes, for one pane or for those sharing a
 * slider.
 */
#include "ui/docking/CDovoAutoHideButton.h"
#include "ui/docking/CDovoAutoHideDockBar.h"
#include "ui/docking/CDovoAutoHideToolBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/frames/CDovoFrameWnd.h"

namespace {

// Back at the recent place, as a show command docks it.
constexpr int kDockMethodShow = 3;

// The strip that takes the buttons of the panes pinned away at the side;
// null where the frame has none.
CDovoAutoHideDockBar* AutoHideStrip(CDovoDockManager* manager, DWORD alignment) {
  if (manager == nullptr) return nullptr;
  // The mask strips other style bits, so a full bar style can be passed; a dock bar of another
  // kind gives null through the cast.
  return dynamic_cast<CDovoAutoHideDockBar*>(manager->FindDockBar(alignment & CBRS_ALIGN_ANY, FALSE));
}

CDovoAutoHideDockBar* StripOf(const CDovoAutoHideToolBar* toolBar) {
  return toolBar != nullptr ? dynamic_cast<CDovoAutoHideDockBar*>(toolBar->GetParentDockBar()) : nullptr;
}

}  // namespace

// A floating pane is judged by the parent of its mini frame, since the strips belong to the frame
// behind it. Without a slider there is no side to look for a strip on, so the answer is FALSE.
BOOL CDovoDockingControlBar::CanAutoHide() const {
  if (!CDovoControlBar::CanAutoHide()) return FALSE;
  CWnd* parent = GetParent();
  if (auto* frame = dynamic_cast<CDovoMiniFrameWnd*>(parent)) parent = frame->GetParent();
  if (parent == nullptr) return FALSE;
  const CDovoSlider* slider = GetDefaultSlider();
  return slider != nullptr &&
         AutoHideStrip(dovoGlobalUtils.GetDockManager(parent), slider->GetCurrentAlignment()) != nullptr;
}

void CDovoDockingControlBar::ToggleAutoHide() {
  CDovoSlider* slider = GetDefaultSlider();
  if (!CanAutoHide() || slider == nullptr) return;
  ChangeAutoHideMode(!m_bAutoHideMode, slider->GetCurrentAlignment(), nullptr, TRUE);
}

CDovoAutoHideToolBar* CDovoDockingControlBar::ChangeAutoHideMode(BOOL bMode, DWORD dwAlignment,
                                                                 CDovoAutoHideToolBar* pCurrAutoHideBar,
                                                                 BOOL bUseTimer) {
  // Null here means nothing changed, and EnterAutoHideMode also returns null when it fails.
  if (bMode == m_bAutoHideMode) return nullptr;
  if (bMode) return EnterAutoHideMode(dwAlignment, pCurrAutoHideBar, bUseTimer);
  // The pane's group comes back with it.
  if (CDovoAutoHideDockBar* strip = StripOf(m_pAutoHideBar)) {
    strip->UnSetAutoHideMode(m_pAutoHideBar);
  } else {
    RestoreFromAutoHide();
  }
  return pCurrAutoHideBar;
}

// Steps that can fail without a trace come first; once the flag is set, a failure has to go
// through RestoreFromAutoHide to bring the pane back.
CDovoAutoHideToolBar* CDovoDockingControlBar::EnterAutoHideMode(DWORD dwAlignment,
                                                                CDovoAutoHideToolBar* pCurrAutoHideBar,
                                                                BOOL bUseTimer) {
  CFrameWnd* site = GetDockSite();
  CDovoDockManager* manager = dovoGlobalUtils.GetDockManager(site);
  const DWORD side = dwAlignment & CBRS_ALIGN_ANY;
  if (site == nullptr || AutoHideStrip(manager, side) == nullptr) return nullptr;
  // Made before the pane leaves its group: a pane that cannot have one stays
  // where it is.
  CDovoSlider* slider = CreateDefaultSlider(side, site);
  if (slider == nullptr) return nullptr;

  m_bAutoHideMode = TRUE;
  // Taken while the pane still fills its docked place, because that area of the frame is repainted
  // below after the pane has gone.
  const CRect docked = RectInDockSite(*this);
  // Must precede the undocking: RestoreFromAutoHide later docks by DM_DBL_CLICK, which reads this
  // recent place.
  StoreRecentDockInfo();
  UnDockControlBar(FALSE);
  if (GetParent() != site) SetParent(site);

  m_hDefaultSlider = slider->GetSafeHwnd();
  slider->SetAutoHideMode(TRUE);
  slider->AddControlBar(this);
  SetBarAlignment(side);
  slider->SetBarAlignment(side);
  CDovoAutoHideToolBar* toolBar = manager->AutoHideBar(this, pCurrAutoHideBar);
  if (toolBar == nullptr) {
    RestoreFromAutoHide();
    return nullptr;
  }

  if (IsWindowVisible()) {
    constexpr UINT kRedrawAll = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME;
    slider->RedrawWindow(nullptr, nullptr, kRedrawAll);
    RedrawWindow(nullptr, nullptr, kRedrawAll);
    site->RedrawWindow(docked, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  } else {
    ShowWindow(SW_SHOW);
  }
  Slide(FALSE, bUseTimer);
  // ToggleAutoHideAll passes FALSE for the timer, so pinning several panes in a row does not move
  // the focus for each one.
  if (bUseTimer) site->SetFocus();
  // Neither moves nor sizes the pane; SWP_FRAMECHANGED makes Windows recalculate its non-client
  // area.
  SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_FRAMECHANGED);
  return toolBar;
}

// Returns FALSE when the pane could not be docked; by then it has already left auto-hide mode, and
// its toolbar and slider are not put back.
BOOL CDovoDockingControlBar::RestoreFromAutoHide(CDovoDockingControlBar* pTargetBar) {
  m_bAutoHideMode = FALSE;
  if (m_nAutoHideConditionTimer != 0) KillTimer(m_nAutoHideConditionTimer);
  if (m_nSlideTimer != 0) KillTimer(m_nSlideTimer);
  m_nAutoHideConditionTimer = m_nSlideTimer = 0;
  m_bIsSliding = FALSE;
  // The pane comes back active when its toolbar was the group's active one.
  const BOOL active = m_pAutoHideBar == nullptr || m_pAutoHideBar->IsActiveInGroup();
  if (m_pAutoHideBar != nullptr) m_pAutoHideBar->RemoveAutoHideWindow(this);
  SetAutoHideParents(nullptr, nullptr);
  // Read before the slider is let go; it is the edge used if the recent place cannot take the
  // pane.
  const DWORD side = GetCurrentAlignment();
  if (CDovoSlider* slider = GetDefaultSlider()) slider->RemoveControlBar(this);
  // Cleared so that the docking below starts without the auto-hide slider instead of trying to
  // undock from it.
  m_hDefaultSlider = nullptr;
  // A pane that shrank as it slid in docks at the size it slid out to.
  if (GetSlideMode() == 2) {
    SetWindowPos(nullptr, 0, 0, m_fullRect.Width(), m_fullRect.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  BOOL docked = FALSE;
  if (pTargetBar != nullptr) {
    docked = AttachToTabWnd(pTargetBar, kDockMethodShow, active) != nullptr;
  } else {
    // A pane with no recent place to go back to docks at its edge rather
    // than stay nowhere.
    docked = DockControlBar(this, nullptr, DM_DBL_CLICK) || DockToFrameWindow(side);
  }
  if (!docked) return FALSE;
  ShowControlBar(TRUE, FALSE, active);
  AdjustDockingLayout();
  return TRUE;
}

// Painting of the frame is held back until all panes have moved, then layout and one redraw cover
// the whole change. The early return comes before SetRedraw(FALSE), so the two SetRedraw calls
// stay paired.
void CDovoDockingControlBar::ToggleAutoHideAll() {
  CFrameWnd* site = GetDockSite();
  if (site == nullptr) return;
  site->SetRedraw(FALSE);
  if (m_bAutoHideMode) {
    if (CDovoAutoHideDockBar* strip = StripOf(m_pAutoHideBar)) {
      // Null in place of a toolbar, unlike in ChangeAutoHideMode, which names the one group to
      // bring back.
      strip->UnSetAutoHideMode(nullptr);
    } else {
      RestoreFromAutoHide();
    }
  } else if (CDovoSlider* slider = GetDefaultSlider()) {
    // Side and pane list are both fetched before the loop, as each pane pinned away leaves this
    // slider through UnDockControlBar.
    const DWORD side = slider->GetCurrentAlignment();
    CObList bars;
    slider->GetBars(bars);
    for (POSITION position = bars.GetHeadPosition(); position != nullptr;) {
      auto* pane = dynamic_cast<CDovoDockingControlBar*>(bars.GetNext(position));
      if (pane != nullptr && pane->IsAutoHideAllEnabled()) pane->ChangeAutoHideMode(TRUE, side, nullptr, FALSE);
    }
  }
  site->SetRedraw(TRUE);
  if (auto* frame = dynamic_cast<CDovoFrameWnd*>(site)) frame->RecalcLayout();
  site->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}
