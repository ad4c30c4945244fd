#include "ui/docking/CDovoBarContainer.h"
#include "ui/docking/CDovoBarContainerManager.h"
#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/docking/DovoSmartDockingSide.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

constexpr UINT kResize = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
// Shown again at the recent place: docks as a double click does.
constexpr int kDockMethodShow = 3;

// A floating pane leaves its frame for the dock site before it docks there.
void MoveToDockSite(CDovoDockingControlBar& pane, CWnd* site) {
  if (pane.GetParentMiniFrame() != nullptr) pane.UnDockControlBar(FALSE);
  CWnd* oldParent = pane.GetParent();
  if (oldParent == site) return;
  pane.OnBeforeChangeParent(site);
  pane.SetParent(site);
  pane.OnAfterChangeParent(oldParent);
}

// The slider tree the pane was docked in last becomes its own again, as a
// tab of a pane in that tree too; a tree it is still in lets it go first.
void TakeRecentSlider(CDovoDockingControlBar& pane, CDovoSlider& slider) {
  CDovoSlider* current = pane.GetDefaultSlider();
  if (current == &slider) return;
  if (current != nullptr) current->RemoveControlBar(&pane);
  pane.SetDefaultSlider(slider.GetSafeHwnd());
}

// Back into the slider tree the pane was docked in last, at its node; a
// tree that cannot take it back leaves the pane where it was asked to go
// before, in a new tree at its side.
BOOL DockIntoRecentSlider(CDovoDockingControlBar& pane, CDovoSlider& slider, const CRect& rect) {
  TakeRecentSlider(pane, slider);
  pane.SetCaptionStyle(TRUE);
  pane.FitIntoSliderRect(&slider);
  pane.InsertControlBar(&pane, &slider, FALSE);
  pane.ShowWindow(SW_SHOW);
  CDovoDockingControlBar* placed = slider.AddRecentControlBar(&pane);
  if (placed == nullptr) {
    pane.SetDefaultSlider(nullptr);
    pane.RemoveFromDockManager(&pane, FALSE, FALSE);
    return pane.DockToFrameWindow(pane.m_recentDockInfo.m_dwRecentAlignmentToFrame, &rect);
  }
  placed->AdjustDockingLayout();
  return TRUE;
}

// The tabbed pane the pane was last a tab of, docked or floating, while
// its node still holds it.
CDovoBaseTabbedBar* RecentTabbedPane(const CDovoRecentDockInfo& recent) {
  for (const BOOL docked : {TRUE, FALSE}) {
    const CDovoBarContainer* node = recent.GetRecentTabContainer(docked);
    if (node == nullptr || node->m_bDisposed) continue;
    CDovoDockingControlBar* held = recent.IsRecentLeftBar(docked) ? node->m_pLeftBar : node->m_pRightBar;
    auto* tabbed = dynamic_cast<CDovoBaseTabbedBar*>(held);
    if (tabbed != nullptr && ::IsWindow(tabbed->GetSafeHwnd())) return tabbed;
  }
  return nullptr;
}

// Back where the pane was docked last (a double click, a show command):
// a tab again of the tabbed pane it left, else into its old slider tree
// while that lives, else at its old side.
BOOL DockToRecentPlace(CDovoDockingControlBar& pane, LPCRECT rect) {
  const CDovoRecentDockInfo& recent = pane.m_recentDockInfo;
  CFrameWnd* site = pane.GetDockSite();
  if (site == nullptr) return FALSE;
  pane.ShowWindow(SW_HIDE);
  // Side and slider tree are the recent ones whichever way the pane goes
  // back, a tab of its old tabbed pane included.
  const DWORD alignment = recent.m_dwRecentAlignmentToFrame;
  pane.SetBarAlignment(alignment);
  CDovoSlider* slider = recent.GetRecentDefaultSlider();
  if (slider != nullptr) TakeRecentSlider(pane, *slider);
  CDovoBaseTabbedBar* tabbed = RecentTabbedPane(recent);
  if (tabbed != nullptr && pane.AttachToTabWnd(tabbed, DM_DBL_CLICK, TRUE) != nullptr) {
    pane.ShowControlBar(TRUE, FALSE, TRUE);
    pane.AdjustDockingLayout();
    return TRUE;
  }
  // A tabbed pane that refuses it leaves the pane to its docked place,
  // not hidden where it was.
  MoveToDockSite(pane, site);
  const CRect place = rect != nullptr ? CRect(rect) : recent.m_recentSliderInfo.m_rectDockedRect;
  if (slider != nullptr) return DockIntoRecentSlider(pane, *slider, place);
  pane.ShowWindow(SW_SHOW);
  return pane.DockToFrameWindow(alignment, &place);
}

}  // namespace

BOOL CDovoDockingControlBar::OnPressCloseButton() {
  // One receiver for every place of the pane, floating and tabbed too: the
  // frame the pane docks in.
  if (CFrameWnd* site = GetDockSite()) {
    if (site->SendMessage(DOVO_WM_ON_PRESS_CLOSE_BUTTON, 0, reinterpret_cast<LPARAM>(this)) != 0) return FALSE;
  }
  // A closed pane keeps no button on the strip: nothing could slide it out
  // again.
  if (IsAutoHideMode()) ChangeAutoHideMode(FALSE, GetCurrentAlignment(), nullptr, TRUE);
  ShowControlBar(FALSE, FALSE, FALSE);
  AdjustDockingLayout();
  return TRUE;
}

DovoDockingStatus CDovoDockingControlBar::GetDockingStatus(CPoint point, int sensitivity) {
  CRect tabTop;
  CRect tabBottom;
  GetTabArea(tabTop, tabBottom);
  const CDovoDockManager* manager = dovoGlobalUtils.GetDockManager(GetDockSite());
  if (HitTest(point, TRUE) == HTCAPTION || tabTop.PtInRect(point) || tabBottom.PtInRect(point) ||
      DovoSmartCentreMarkerLit(manager)) {
    return kDockingStatusTab;
  }
  // A lit side marker of the group over this pane docks beside it.
  DWORD side = 0;
  BOOL outerMarker = FALSE;
  if (DovoSmartMarkerSide(manager, side, outerMarker) && !outerMarker) return kDockingStatusBeside;
  CRect body;
  GetWindowRect(body);
  body.top += GetCaptionHeight();
  if (!tabTop.IsRectEmpty()) body.top = tabTop.bottom;
  if (!tabBottom.IsRectEmpty()) body.bottom = tabBottom.top;
  if (!body.PtInRect(point)) return kDockingStatusNone;
  if (sensitivity == -1) return kDockingStatusBeside;
  CRect inner = body;
  inner.DeflateRect(sensitivity, sensitivity);
  return inner.PtInRect(point) ? kDockingStatusNone : kDockingStatusBeside;
}

BOOL CDovoDockingControlBar::DockControlBar(CDovoDockingControlBar* target, LPCRECT rect, int dockMethod) {
  if (target != nullptr && target != this && !target->CanAcceptBar(this)) return FALSE;
  if (dockMethod == DM_RECT && rect == nullptr) return FALSE;
  m_dragPending = FALSE;
  CPoint cursor;
  ::GetCursorPos(&cursor);
  if (dockMethod == DM_MOUSE || dockMethod == DM_STANDARD) {
    if (target == nullptr) {
      DWORD side = 0;
      BOOL outerEdge = FALSE;
      if (!IsPointNearDockSite(cursor, side, outerEdge)) return FALSE;
      return DockToFrameWindow(side, nullptr, 1, nullptr, -1, outerEdge);
    }
    DWORD side = 0;
    BOOL outerMarker = FALSE;
    // A lit marker of the group over the target names the side; else the
    // band of the target the cursor is in.
    const BOOL marked =
        DovoSmartMarkerSide(dovoGlobalUtils.GetDockManager(GetDockSite()), side, outerMarker) && !outerMarker;
    if (!marked && !dovoGlobalUtils.CheckAlignment(cursor, target, CDovoDockManager::m_dockSensitivity, FALSE, side,
                                                   CBRS_ALIGN_ANY)) {
      return FALSE;
    }
    return DockToWindow(target, side);
  }
  if (dockMethod == DM_RECT && target != nullptr) return DockToWindow(target, 0, rect);
  if (dockMethod == DM_DBL_CLICK || dockMethod == kDockMethodShow) return DockToRecentPlace(*this, rect);
  return FALSE;
}

BOOL CDovoDockingControlBar::PerformDock(CDovoDockBar* /*dockBar*/, LPCRECT rect, int dockMethod) {
  return DockControlBar(nullptr, rect, dockMethod);
}

BOOL CDovoDockingControlBar::DockToFrameWindow(DWORD alignment, LPCRECT rect, DWORD /*dockFlags*/,
                                               CDovoBaseControlBar* /*relativeBar*/, int /*relativeIndex*/,
                                               BOOL outerEdge) {
  CFrameWnd* site = GetDockSite();
  CDovoDockManager* manager = dovoGlobalUtils.GetDockManager(site);
  if (site == nullptr || manager == nullptr) return FALSE;
  MoveToDockSite(*this, site);
  if (GetDefaultSlider() != nullptr) UnDockControlBar(FALSE);
  CDovoSlider* slider = CreateDefaultSlider(alignment, site);
  if (slider == nullptr) {
    ShowWindow(SW_SHOW);
    return FALSE;
  }
  m_hDefaultSlider = slider->GetSafeHwnd();

  CRect window;
  GetWindowRect(window);
  CSize minimum;
  GetMinSize(minimum);
  CRect grown = window;
  grown.right = grown.left + std::max(grown.Width(), static_cast<int>(minimum.cx));
  grown.bottom = grown.top + std::max(grown.Height(), static_cast<int>(minimum.cy));
  if (manager->AdjustRectToClientArea(grown, alignment) || grown != window) {
    SetWindowPos(nullptr, 0, 0, grown.Width(), grown.Height(), kResize, nullptr);
  }

  slider->AddControlBar(this);
  if (outerEdge) {
    manager->AddControlBar(slider, FALSE, FALSE, TRUE);
    manager->AddControlBar(this, FALSE, FALSE, TRUE);
  } else {
    AddToDockManager(this, FALSE);
    AddToDockManager(slider, FALSE);
  }
  SetBarAlignment(alignment & CBRS_ALIGN_ANY);
  slider->SetBarAlignment(alignment & CBRS_ALIGN_ANY);
  m_recentDockInfo.m_dwRecentAlignmentToFrame = alignment & CBRS_ALIGN_ANY;
  SetCaptionStyle(TRUE);
  if (rect != nullptr) {
    const CRect size(rect);
    SetWindowPos(nullptr, 0, 0, size.Width(), size.Height(), kResize | SWP_FRAMECHANGED, nullptr);
  }
  AdjustDockingLayout();
  OnAfterDock();
  return TRUE;
}

BOOL CDovoDockingControlBar::DockToWindow(CDovoDockingControlBar* target, DWORD alignment, LPCRECT rect) {
  CDovoSlider* slider = target != nullptr ? target->GetDefaultSlider() : nullptr;
  if (slider == nullptr) {
    ShowWindow(SW_SHOW);
    return FALSE;
  }
  if (GetDefaultSlider() != nullptr) UnDockControlBar(FALSE);
  MoveToDockSite(*this, target->GetDockSite());
  if (!slider->InsertControlBar(this, target, alignment, rect != nullptr)) return FALSE;
  InsertControlBar(this, target, TRUE);
  m_hDefaultSlider = slider->GetSafeHwnd();
  SetCaptionStyle(TRUE);
  SetWindowPos(
      nullptr, 0, 0, 0, 0,
      SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_SHOWWINDOW,
      nullptr);
  AdjustDockingLayout();
  OnAfterDock();
  return TRUE;
}

BOOL CDovoDockingControlBar::DockContainer(CDovoBarContainerManager& barContainerManager, DWORD alignment,
                                           int /*dockMethod*/) {
  CDovoSlider* slider = GetDefaultSlider();
  CDovoDockManager* manager = dovoGlobalUtils.GetDockManager(GetDockSite());
  if (slider == nullptr || manager == nullptr) return FALSE;
  // A copy: the tree gives its panes away while they join.
  CObList panes;
  panes.AddTail(&barContainerManager.m_lstBars);
  for (POSITION position = panes.GetHeadPosition(); position != nullptr;) {
    auto* pane = dynamic_cast<CDovoDockingControlBar*>(panes.GetNext(position));
    if (pane == nullptr) continue;
    manager->InsertControlBar(pane, this, TRUE);
    pane->SetDefaultSlider(slider->GetSafeHwnd());
    pane->SetBarAlignment(GetCurrentAlignment());
  }
  return slider->AddManagerAtBar(this, &barContainerManager, alignment);
}

void CDovoDockingControlBar::OnAfterDock() {
  CDovoDockManager* manager = dovoGlobalUtils.GetDockManager(GetDockSite());
  if (manager == nullptr || !CDovoDockManager::m_restoringLayout) SetFocus();
  if (CDovoDockManager::GetDockMode() == CDovoDockManager::kImmediate) {
    ::GetCursorPos(&m_ptHot);
    ScreenToClient(&m_ptHot);
  }
  if (GetDlgCtrlID() != -1 && GetParentMiniFrame() == nullptr)
    CDovoMiniFrameWnd::AddRemoveBarFromGlobalList(this, FALSE);
  AdjustScrollArea();
  RecalcFrame();
}
