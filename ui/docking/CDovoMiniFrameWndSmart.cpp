#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoMultiMiniFrameWnd.h"
#include "ui/docking/CDovoSmartDockingManager.h"
#include "ui/foundation/CDovoGlobalUtils.h"

namespace {

BOOL CtrlDown() { return (::GetKeyState(VK_CONTROL) & 0x8000) != 0; }

BOOL InMultiFrame(const CDovoBaseControlBar& bar) {
  return dynamic_cast<const CDovoMultiMiniFrameWnd*>(bar.GetParentMiniFrame()) != nullptr;
}

// A pane under the cursor that the dragged pane may dock beside: docked at
// an edge it may dock to, or floating with the same sides.
BOOL CanGroupOver(const CDovoDockingControlBar& target, const CDovoDockingControlBar& dragged) {
  const BOOL shared = (target.GetBarStyle() & CBRS_FLOAT_MULTI) != 0 && (dragged.GetBarStyle() & CBRS_FLOAT_MULTI) != 0;
  if ((InMultiFrame(target) && !shared) || !target.CanAcceptBar(&dragged)) return FALSE;
  if (target.GetDefaultSlider() != nullptr) {
    return (target.GetCurrentAlignment() & dragged.GetEnabledAlignment()) != 0;
  }
  return target.IsFloating() && target.GetEnabledAlignment() == dragged.GetEnabledAlignment();
}

// Both panes may join each other as tabs, with the same sides to dock to.
BOOL MayJoinAsTabs(const CDovoDockingControlBar& target, const CDovoDockingControlBar& dragged) {
  return target.CanBeAttached() && dragged.CanBeAttached() && target.CanAcceptBar(&dragged) &&
         target.GetEnabledAlignment() == dragged.GetEnabledAlignment();
}

// The cursor on the pane's caption band or on one of its tab strips.
BOOL OnCaptionOrTabs(const CDovoDockingControlBar& pane, CPoint cursor) {
  CRect window;
  pane.GetWindowRect(window);
  const CRect caption(window.left, window.top, window.right, window.top + pane.GetCaptionHeight());
  CRect tabsTop;
  CRect tabsBottom;
  pane.GetTabArea(tabsTop, tabsBottom);
  return caption.PtInRect(cursor) || tabsTop.PtInRect(cursor) || tabsBottom.PtInRect(cursor);
}

// The pane or floating frame the dragged pane would join as a tab: the
// cursor on its caption or on its tabs; none when there is no such pane.
CDovoDockingControlBar* FindTabTarget(CDovoDockManager* manager, CDovoMiniFrameWnd* self, CPoint cursor,
                                      CDovoDockingControlBar& dragged) {
  const BOOL draggedShares = dovoGlobalUtils.IsMultiPaneCapable(&dragged);
  if (CDovoMiniFrameWnd* frame = manager->FrameFromPoint(cursor, self, FALSE)) {
    auto* pane = dynamic_cast<CDovoDockingControlBar*>(frame->GetFirstVisibleBar());
    CRect caption;
    frame->GetCaptionRect(caption);
    CRect window;
    frame->GetWindowRect(window);
    caption.OffsetRect(window.TopLeft());
    if (pane != nullptr && draggedShares && MayJoinAsTabs(*pane, dragged) && caption.PtInRect(cursor)) return pane;
  }
  auto* pane = dynamic_cast<CDovoDockingControlBar*>(manager->ControlBarFromPoint(
      cursor, CDovoDockManager::m_dockSensitivity, true, RUNTIME_CLASS(CDovoDockingControlBar), TRUE, &dragged));
  if (pane == nullptr || (pane->IsFloating() && !draggedShares) || !MayJoinAsTabs(*pane, dragged)) return nullptr;
  return OnCaptionOrTabs(*pane, cursor) ? pane : nullptr;
}

}  // namespace

BOOL CDovoMiniFrameWnd::TrackSmartDocking(CPoint cursor) {
  CDovoDockManager* manager = GetDockManager();
  if ((GetDockingMode() & CDovoDockManager::kSmartDocking) == 0 || manager == nullptr ||
      manager->m_pSDManager == nullptr || !manager->m_pSDManager->m_bStarted) {
    return FALSE;
  }
  CDovoSmartDockingManager& markers = *manager->m_pSDManager;
  markers.UpdateHighlight(cursor.x, cursor.y);
  auto* dragged = dynamic_cast<CDovoDockingControlBar*>(GetFirstVisibleBar());
  if ((GetDockingMode() & CDovoDockManager::kImmediate) == 0 || dragged == nullptr) return FALSE;

  const BOOL ctrl = CtrlDown();
  const DWORD sides = dragged->GetEnabledAlignment();
  CDovoDockingControlBar* tabTarget = ctrl ? nullptr : FindTabTarget(manager, this, cursor, *dragged);
  // Over a pane's caption or tabs the preview is the tab it would become.
  markers.ShowMarkers(!ctrl && tabTarget == nullptr);
  if (tabTarget != nullptr) {
    // From one pane's caption straight onto another's: the tab moves along.
    if (m_dragFrame.m_pTabPreviewTarget != tabTarget) m_dragFrame.RemoveTabPreview();
    m_dragFrame.PlaceTabPreviewAt(tabTarget);
  } else if (!ctrl) {
    auto* target = dynamic_cast<CDovoDockingControlBar*>(manager->ControlBarFromPoint(
        cursor, CDovoDockManager::m_dockSensitivity, true, RUNTIME_CLASS(CDovoDockingControlBar), TRUE, dragged));
    CRect view = manager->m_rectClientAreaBounds;
    manager->GetDockSiteFrameWnd()->ClientToScreen(view);
    if (target != nullptr && CanGroupOver(*target, *dragged)) {
      CRect group;
      target->GetWindowRect(group);
      const BOOL centre = target->CanBeAttached() && dragged->CanBeAttached() && target->GetEnabledAlignment() == sides;
      markers.MoveCentralGroup(group, centre ? 1 : 0, sides);
      markers.ShowCentralGroup(TRUE, CDovoSmartDockingManager::kAllSides);
    } else if (view.PtInRect(cursor)) {
      // Over the view of an MDI frame with tabs the centre makes a tabbed document.
      markers.MoveCentralGroup(view, dragged->CanBeTabbedDocument() ? 1 : 0, sides);
      markers.ShowCentralGroup(TRUE, sides);
    } else if (!markers.IsFrameEdgeMarkerLit()) {
      markers.ShowCentralGroup(FALSE, sides);
    }
  }
  if (tabTarget != nullptr) return TRUE;
  const int lit = markers.m_nHighlightedMarker;
  if (!markers.IsShown() || lit == CDovoSmartDockingManager::kNoMarker || ctrl) {
    // A tab preview left from the caption just crossed goes too, or the
    // frame it hid would stay hidden.
    m_dragFrame.RemoveTabPreview();
    markers.HidePlace();
    return FALSE;
  }
  // The frame rests while a marker is lit; the preview shows where the dock
  // manager would put it.
  m_dragFrame.MoveDragFrame(FALSE);
  return TRUE;
}
