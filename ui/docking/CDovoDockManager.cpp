/*
 * Docks bars by program and works out where a dragged bar would land. DockControlBar sends
 * resizable panes to a side of the frame and other bars to a listed dock bar. DetermineDockTarget
 * looks for a pane under the cursor first and falls back on IsPointNearDockSite for the frame's
 * edges. The docking mode, the theme and the marker parameters are static, so all managers of the
 * process share them.
 */
#include "ui/docking/CDovoDockManager.h"

#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMultiMiniFrameWnd.h"
#include "ui/docking/CDovoSmartDockingParams.h"
#include "ui/docking/DovoSmartDockingSide.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// The side a frame's dock bar stands for.
struct DockBarSide {
  UINT id;
  DWORD alignment;
};
constexpr DockBarSide kDockBarSides[] = {{AFX_IDW_DOCKBAR_TOP, CBRS_TOP},
                                         {AFX_IDW_DOCKBAR_BOTTOM, CBRS_BOTTOM},
                                         {AFX_IDW_DOCKBAR_LEFT, CBRS_LEFT},
                                         {AFX_IDW_DOCKBAR_RIGHT, CBRS_RIGHT}};

}  // namespace

BOOL CDovoDockManager::DockControlBar(CDovoBaseControlBar* bar, UINT dockBarId, LPCRECT rect) {
  if (bar == nullptr || m_lstControlBars.IsEmpty()) return FALSE;
  auto* controlBar = dynamic_cast<CDovoControlBar*>(bar);
  // This runs before any new place is sought, so a FALSE result does not mean that nothing
  // changed.
  if (controlBar != nullptr) controlBar->UnDockControlBar(TRUE);
  if (!bar->CanBeResized() && (bar->GetBehaviourStyle() & DOVO_CBRS_FLOAT) == 0) {
    AddControlBar(bar);
    return FALSE;
  }
  if (bar->IsResizable()) {
    auto* pane = dynamic_cast<CDovoDockingControlBar*>(bar);
    if (pane == nullptr) return FALSE;
    // Without an ID the pane's current side is used as it is; the enabled alignments are checked
    // only for a side named by ID.
    if (dockBarId == 0) return pane->DockToFrameWindow(pane->GetCurrentAlignment(), rect, 1, nullptr, -1, FALSE);
    for (const DockBarSide& side : kDockBarSides) {
      // The side has to match the ID and be enabled for the bar. An ID outside the table, or a
      // disabled side, ends in FALSE.
      if (side.id != dockBarId || (side.alignment & bar->GetEnabledAlignment()) == 0) continue;
      return pane->DockToFrameWindow(side.alignment, rect, 1, nullptr, -1, FALSE);
    }
    return FALSE;
  }
  if (controlBar == nullptr) return FALSE;
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    auto* dockBar = dynamic_cast<CDovoDockBar*>(m_lstControlBars.GetNext(position));
    if (dockBar == nullptr || dockBar->GetSafeHwnd() == nullptr) continue;
    if (dockBarId != 0 && static_cast<UINT>(dockBar->GetDlgCtrlID()) != dockBarId) continue;
    // Both have to agree, the bar to the dock bar and the dock bar to the bar. A refusal, here or
    // from DockToBar, just moves the search on to the next listed dock bar.
    if (!controlBar->CanBeDocked(dockBar) || !dockBar->CanAcceptBar(bar)) continue;
    if (controlBar->DockToBar(dockBar, rect, DM_RECT)) {
      controlBar->Invalidate();
      return TRUE;
    }
  }
  return FALSE;
}

BOOL CDovoDockManager::IsPointNearDockSite(CPoint point, DWORD& alignment, BOOL& outerEdge) const {
  alignment = 0;
  outerEdge = FALSE;
  if (m_pParentWnd == nullptr || m_pParentWnd->GetSafeHwnd() == nullptr) return FALSE;
  // A lit marker is the user's choice of side, wherever the cursor is.
  if (DovoSmartMarkerSide(this, alignment, outerEdge)) return TRUE;
  // Before the first layout there are no bounds, and no band around them.
  const CRect* bounds[] = {&m_rectOuterEdgeBounds, &m_rectClientAreaBounds};
  // The outer edge is tested first, so it wins where both bands hold the point.
  for (int test = 0; test < 2; ++test) {
    if (bounds[test]->IsRectEmpty()) continue;
    CRect area = *bounds[test];
    // The bounds are kept in the frame's client coordinates, while the point is a screen point.
    m_pParentWnd->ClientToScreen(area);
    outerEdge = test == 0;
    if (dovoGlobalUtils.CheckAlignment(point, nullptr, m_dockSensitivity, outerEdge, alignment,
                                       m_dwEnabledDockingAlignment, area)) {
      return TRUE;
    }
  }
  // Needed when the client area bounds are empty: the second test is then skipped and the flag
  // would still be TRUE from the first.
  outerEdge = FALSE;
  return FALSE;
}

int CDovoDockManager::DetermineDockTarget(CPoint pt, int nSensitivity, DWORD dwEnabledAlignment,
                                          CDovoBaseControlBar*& pTargetBar, const CDovoBaseControlBar* pBarToIgnore,
                                          CDovoBaseControlBar* pBarToDock) {
  // The search is exact, so the sensitivity does not widen the panes here; it matters later, in
  // GetDockingStatus.
  pTargetBar = ControlBarFromPoint(pt, nSensitivity, true, RUNTIME_CLASS(CDovoDockingControlBar), TRUE, pBarToIgnore);
  if (pTargetBar == nullptr) {
    CDovoMiniFrameWnd* ownFrame = pBarToDock != nullptr ? pBarToDock->GetParentMiniFrame() : nullptr;
    auto* multi = dynamic_cast<CDovoMultiMiniFrameWnd*>(FrameFromPoint(pt, nullptr, TRUE));
    // Over the caption of another floating frame with a single visible bar, the dragged bar joins
    // that bar as a tab. The bar's own frame is ruled out, or it would become its own target.
    if (multi != nullptr && multi != ownFrame && multi->HitTest(pt, TRUE) == HTCAPTION &&
        multi->GetVisibleBarCount() == 1) {
      pTargetBar = dynamic_cast<CDovoBaseControlBar*>(multi->GetFirstVisibleBar());
      if (pTargetBar != nullptr) return kDockingStatusTab;
    }
  }
  if (auto* target = dynamic_cast<CDovoDockingControlBar*>(pTargetBar)) {
    const BOOL bothFloatMulti = pBarToDock != nullptr && (pBarToDock->GetBarStyle() & CBRS_FLOAT_MULTI) != 0 &&
                                (target->GetBarStyle() & CBRS_FLOAT_MULTI) != 0;
    // A docked pane can be a target for any bar, a floating one only when both bars carry
    // CBRS_FLOAT_MULTI.
    if (target->GetParentMiniFrame() == nullptr || bothFloatMulti) {
      // A docked pane on a side the caller does not allow ends the search; the frame's edges are
      // not tried after it.
      if (target->GetParentMiniFrame() == nullptr && (target->GetCurrentAlignment() & dwEnabledAlignment) == 0) {
        return kDockingStatusNone;
      }
      return target->GetDockingStatus(pt, nSensitivity);
    }
  }
  // Whatever was found cannot take the bar, so the caller must not see it as the target of an edge
  // docking.
  pTargetBar = nullptr;
  DWORD side = 0;
  BOOL outerEdge = FALSE;
  // The manager's own enabled sides do not settle it: the side must also be among those the caller
  // passed for this bar.
  return IsPointNearDockSite(pt, side, outerEdge) && (side & dwEnabledAlignment) != 0 ? kDockingStatusBeside
                                                                                      : kDockingStatusNone;
}

void CDovoDockManager::SetDockMode(int mode, int theme) {
  // Smart docking always keeps the immediate mode beside it.
  m_dockMode = mode == kSmartDocking ? kSmartDocking | kImmediate : mode;
  if (mode == kSmartDocking) m_smartDockingTheme = theme;
}

CDovoSmartDockingParams& CDovoDockManager::GetSmartDockingParams() {
  // Made on the first call and kept until the process ends, so callers may hold on to the
  // reference.
  static CDovoSmartDockingParams params;
  return params;
}

int CDovoDockManager::GetSmartDockingThemeInForce() {
  if (GetSmartDockingParams().HasCustomMarkers()) return 0;
  if (m_smartDockingTheme != 0) return m_smartDockingTheme;
  return CDovoVisualManager::GetInstance()->GetSmartDockingTheme();
}
