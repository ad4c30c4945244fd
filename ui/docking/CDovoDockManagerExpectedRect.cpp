#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoBarContainerManager.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/docking/CDovoSmartDockingManager.h"
#include "ui/docking/DovoSmartDockingSide.h"
#include "ui/foundation/CDovoGlobalUtils.h"

namespace {

// The dragged bar, or the bar a dragged frame holds.
CDovoControlBar* DraggedBar(CWnd* dragged) {
  if (auto* frame = dynamic_cast<CDovoMiniFrameWnd*>(dragged)) {
    return dynamic_cast<CDovoControlBar*>(frame->GetControlBar());
  }
  return dynamic_cast<CDovoControlBar*>(dragged);
}

// The strip of the area along one side, as thick as the dragged window.
CRect StripAlong(CRect area, DWORD side, const CRect& dragged) {
  switch (side) {
    case CBRS_ALIGN_LEFT:
      area.right = area.left + dragged.Width();
      break;
    case CBRS_ALIGN_RIGHT:
      area.left = area.right - dragged.Width();
      break;
    case CBRS_ALIGN_TOP:
      area.bottom = area.top + dragged.Height();
      break;
    default:
      area.top = area.bottom - dragged.Height();
      break;
  }
  return area;
}

// The part of the docked pane the dragged window would take at its side,
// as the pane's slider tree would insert it.
CRect InsertedBeside(const CDovoDockingControlBar& pane, CWnd* dragged, const CDovoControlBar* bar, DWORD side) {
  CRect target;
  pane.GetWindowRect(target);
  CRect inserted;
  dragged->GetWindowRect(inserted);
  CSize minimum(0, 0);
  if (bar != nullptr) bar->GetMinSize(minimum);
  CRect slider;
  DWORD orientation = 0;
  CDovoBarContainerManager::CalcInsertRects(target, inserted, slider, orientation, side, minimum);
  return inserted;
}

}  // namespace

void CDovoDockManager::CalcExpectedDockedRect(CWnd* pWndToDock, CPoint pt, CRect& rectResult, BOOL& bDrawTab,
                                              CDovoDockingControlBar** ppTargetBar) {
  rectResult.SetRectEmpty();
  bDrawTab = FALSE;
  CDovoDockingControlBar* target = nullptr;
  if (ppTargetBar != nullptr) *ppTargetBar = nullptr;
  if (pWndToDock == nullptr || ::GetKeyState(VK_CONTROL) < 0) return;

  auto* draggedFrame = dynamic_cast<CDovoMiniFrameWnd*>(pWndToDock);
  if (CDovoMiniFrameWnd* frame = FrameFromPoint(pt, draggedFrame, TRUE)) {
    frame->CalcExpectedDockedRect(pWndToDock, pt, rectResult, bDrawTab, &target);
    if (!rectResult.IsRectEmpty()) {
      if (ppTargetBar != nullptr) *ppTargetBar = target;
      return;
    }
  }

  // Over the markers the frame itself lies under the cursor.
  const BOOL markersShown = m_pSDManager != nullptr && m_pSDManager->IsShown();
  const CDovoBaseControlBar* ignored =
      markersShown && draggedFrame != nullptr ? draggedFrame->GetControlBar() : nullptr;
  auto* pane = dynamic_cast<CDovoDockingControlBar*>(
      ControlBarFromPoint(pt, m_dockSensitivity, true, RUNTIME_CLASS(CDovoDockingControlBar), TRUE, ignored));
  if (pane != nullptr && DovoSmartCentreMarkerLit(this)) {
    // The lit centre marker makes the drop a tab of the pane under it.
    bDrawTab =
        pane->CanBeAttached() && dovoGlobalUtils.AllowsAttach(pWndToDock) && pane->CanAcceptBar(DraggedBar(pWndToDock));
    if (!bDrawTab) return;
    pane->GetWindowRect(rectResult);
    if (ppTargetBar != nullptr) *ppTargetBar = pane;
    return;
  }
  CDovoSlider* slider = pane != nullptr ? pane->GetDefaultSlider() : nullptr;
  DWORD markedSide = 0;
  BOOL outerMarker = FALSE;
  if (slider != nullptr && DovoSmartMarkerSide(this, markedSide, outerMarker) && !outerMarker) {
    // A lit side marker of the group names the side of the docked pane
    // under it, wherever in the pane the cursor is.
    CDovoControlBar* bar = DraggedBar(pWndToDock);
    if (bar != nullptr && !pane->CanAcceptBar(bar)) return;
    rectResult = InsertedBeside(*pane, pWndToDock, bar, markedSide);
    if (ppTargetBar != nullptr) *ppTargetBar = pane;
    return;
  }
  if (slider != nullptr) {
    slider->FindDockTarget(pWndToDock, pt.x, pt.y, rectResult, bDrawTab, target);
    if (ppTargetBar != nullptr) *ppTargetBar = target;
    return;
  }

  DWORD side = 0;
  BOOL outer = FALSE;
  if (!IsPointNearDockSite(pt, side, outer)) return;
  CDovoControlBar* bar = DraggedBar(pWndToDock);
  if (bar != nullptr && (bar->GetEnabledAlignment() & side) == 0) return;
  CRect dragged;
  pWndToDock->GetWindowRect(dragged);
  // A right-to-left frame's client coordinates run from its right edge.
  DWORD clientSide = side;
  if ((m_pParentWnd->GetExStyle() & WS_EX_LAYOUTRTL) != 0 && (side & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) != 0) {
    clientSide = side == CBRS_ALIGN_LEFT ? CBRS_ALIGN_RIGHT : CBRS_ALIGN_LEFT;
  }
  CRect strip = StripAlong(outer ? m_rectOuterEdgeBounds : m_rectClientAreaBounds, clientSide, dragged);
  AdjustRectToClientArea(strip, side);
  m_pParentWnd->ClientToScreen(strip);
  strip.NormalizeRect();
  rectResult = strip;
}
