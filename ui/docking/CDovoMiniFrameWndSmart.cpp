#include <algorithm>

#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoMultiMiniFrameWnd.h"
#include "ui/docking/CDovoSmartDockingManager.h"
#include "ui/docking/CDovoSmartDockingMarker.h"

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

// The part of `area` a pane of `size` takes at one side: its width or
// height, at most half the area.
CRect SideOf(CRect area, int side, CSize size) {
  const int width = std::min(static_cast<int>(size.cx), area.Width() / 2);
  const int height = std::min(static_cast<int>(size.cy), area.Height() / 2);
  switch (side) {
    case 0:
      area.right = area.left + width;
      break;
    case 1:
      area.left = area.right - width;
      break;
    case 2:
      area.bottom = area.top + height;
      break;
    default:
      area.top = area.bottom - height;
      break;
  }
  return area;
}

}  // namespace

CRect CDovoMiniFrameWnd::SmartDockingPlace(int marker, const CRect& group) const {
  CDovoDockManager* manager = GetDockManager();
  CRect window;
  GetWindowRect(window);
  if (marker == CDovoSmartDockingMarker::kGroupCentre) return group;
  if (marker > CDovoSmartDockingManager::kLastFrameEdgeMarker) {
    return SideOf(group, marker - CDovoSmartDockingMarker::kGroupLeft, window.Size());
  }
  CRect outer = manager->m_rectOuterEdgeBounds;
  manager->GetDockSiteFrameWnd()->ClientToScreen(outer);
  return SideOf(outer, marker, window.Size());
}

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
  CRect group;
  markers.ShowMarkers(!ctrl);
  if (!ctrl) {
    auto* target = dynamic_cast<CDovoDockingControlBar*>(manager->ControlBarFromPoint(
        cursor, CDovoDockManager::m_dockSensitivity, true, RUNTIME_CLASS(CDovoDockingControlBar), TRUE, dragged));
    CRect view = manager->m_rectClientAreaBounds;
    manager->GetDockSiteFrameWnd()->ClientToScreen(view);
    if (target != nullptr && CanGroupOver(*target, *dragged)) {
      target->GetWindowRect(group);
      const BOOL centre = target->CanBeAttached() && dragged->CanBeAttached() && target->GetEnabledAlignment() == sides;
      markers.MoveCentralGroup(group, centre ? 1 : 0, sides);
      markers.ShowCentralGroup(TRUE, CDovoSmartDockingManager::kAllSides);
    } else if (view.PtInRect(cursor)) {
      group = view;
      markers.MoveCentralGroup(group, 0, sides);
      markers.ShowCentralGroup(TRUE, sides);
    } else if (!markers.IsFrameEdgeMarkerLit()) {
      markers.ShowCentralGroup(FALSE, sides);
    }
  }
  const int lit = markers.m_nHighlightedMarker;
  if (!markers.IsShown() || lit == CDovoSmartDockingManager::kNoMarker || ctrl) {
    markers.HidePlace();
    return FALSE;
  }
  // The frame rests while a marker is lit; the preview shows where it goes.
  markers.ShowPlaceAt(SmartDockingPlace(lit, group));
  return TRUE;
}
