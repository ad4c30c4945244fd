/*
 * Joins one pane to another as a tab. AttachToTabWnd uses the tabbed pane the target already
 * stands for; failing that, the target makes one with CreateTabbedControlBar and hands over its
 * own place through ReplaceInSlider, then becomes the first tab ahead of this pane. The handover
 * has to come before the target is tabbed, because the place is found through the target's current
 * mini frame or slider.
 */
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/docking/CDovoTabbedControlBar.h"
#include "ui/docking/DovoTabbedStyle.h"

namespace {

// The tabbed pane the target stands for: itself, or the one whose tab it is.
CDovoBaseTabbedBar* TabbedPaneOf(CDovoDockingControlBar& target) {
  if (auto* tabbed = dynamic_cast<CDovoBaseTabbedBar*>(&target)) return tabbed;
  CWnd* tabs = dynamic_cast<CDovoBaseTabWnd*>(target.GetParent());
  return tabs != nullptr ? dynamic_cast<CDovoBaseTabbedBar*>(tabs->GetParent()) : nullptr;
}

}  // namespace

CDovoDockingControlBar* CDovoDockingControlBar::AttachToTabWnd(CDovoDockingControlBar* target, int /*dockMethod*/,
                                                               BOOL setActive, CDovoDockingControlBar** tabbedBar) {
  // Cleared first, so that each early return leaves the caller with null.
  if (tabbedBar != nullptr) *tabbedBar = nullptr;
  if (target == nullptr || !target->CanBeAttached() || !CanBeAttached() || !target->CanAcceptBar(this)) {
    return nullptr;
  }
  CDovoBaseTabbedBar* tabbed = TabbedPaneOf(*target);
  CRect kept;
  BOOL keptRect = FALSE;
  if (tabbed == nullptr) {
    // Must precede CreateTabbedControlBar, which copies the target's remembered rectangles into
    // the new pane.
    target->StoreRecentDockInfo();
    target->GetWindowRect(kept);
    // SetWindowPos below takes parent coordinates: with the parent's client origin at screen (100,
    // 50), a target at (300, 200) is kept as (200, 150).
    target->GetParent()->ScreenToClient(kept);
    keptRect = TRUE;
    tabbed = target->CreateTabbedControlBar();
    if (tabbed == nullptr) return nullptr;
    InsertControlBar(tabbed, target, TRUE);
    if (!target->ReplaceInSlider(tabbed)) {
      if (target->GetParentMiniFrame() == nullptr) RemoveFromDockManager(tabbed, FALSE, FALSE);
      tabbed->DestroyWindow();
      return nullptr;
    }
    tabbed->SetEnabledAlignment(target->GetEnabledAlignment());
    tabbed->SetBarAlignment(target->GetCurrentAlignment());
    tabbed->AddTab(target, TRUE, setActive, TRUE);
  }
  if (tabbedBar != nullptr) *tabbedBar = tabbed;

  // The tabbed pane's AddTab takes each pane out of its old place and off
  // its caption.
  const BOOL added = tabbed->AddTab(this, TRUE, setActive, TRUE);
  if (added) OnAfterDock();
  // Only a newly made tabbed pane is put at the target's old rectangle; an existing one stays
  // where it is.
  if (keptRect) {
    tabbed->SetWindowPos(nullptr, kept.left, kept.top, kept.Width(), kept.Height(), SWP_NOZORDER | SWP_NOACTIVATE,
                         nullptr);
    if (added) tabbed->AdjustDockingLayout();
  }
  tabbed->RecalcLayout();
  // A non-null result alone does not mean this pane was attached: the tabbed pane comes back when
  // AddTab refused it.
  return added ? this : tabbed;
}

CDovoBaseTabbedBar* CDovoDockingControlBar::CreateTabbedControlBar() {
  CRuntimeClass* tabbedClass =
      m_pTabbedControlBarRTC != nullptr ? m_pTabbedControlBarRTC : RUNTIME_CLASS(CDovoTabbedControlBar);
  auto* tabbed = dynamic_cast<CDovoBaseTabbedBar*>(tabbedClass->CreateObject());
  if (tabbed == nullptr) return nullptr;
  tabbed->m_bAutoDestroy = TRUE;
  CRect rect;
  GetWindowRect(rect);
  GetParent()->ScreenToClient(rect);
  constexpr DWORD kLibraryStyle = 15;
  if (!tabbed->Create(L"", GetParent(), rect, TRUE, static_cast<UINT>(-1), GetStyle() | CBRS_FLOAT_MULTI,
                      kDovoTabbedStyleTabs, kLibraryStyle)) {
    // Create failed, so the object is deleted directly and the target is still in its place.
    delete tabbed;
    return nullptr;
  }
  tabbed->m_recentDockInfo.m_rectRecentFloatingRect = m_recentDockInfo.m_rectRecentFloatingRect;
  tabbed->m_recentDockInfo.m_recentSliderInfo.m_rectDockedRect = m_recentDockInfo.m_recentSliderInfo.m_rectDockedRect;
  tabbed->m_rectSavedDockedRect = m_rectSavedDockedRect;
  return tabbed;
}

BOOL CDovoDockingControlBar::ReplaceInSlider(CDovoBaseControlBar* bar, BOOL replaceInManager) {
  // In a mini frame the swap is reported as done for whatever bar is given; in a slider the bar
  // must be a docking pane.
  if (CDovoMiniFrameWnd* frame = GetParentMiniFrame()) {
    frame->ReplaceControlBar(this, bar);
    return TRUE;
  }
  auto* pane = dynamic_cast<CDovoDockingControlBar*>(bar);
  CDovoSlider* slider = GetDefaultSlider();
  if (pane == nullptr || slider == nullptr || !slider->ReplaceControlBar(this, pane)) return FALSE;
  // Reached only after the slider has swapped the panes, so a failed swap leaves this pane
  // registered.
  RemoveFromDockManager(this, FALSE, FALSE, replaceInManager ? bar : nullptr);
  return TRUE;
}
