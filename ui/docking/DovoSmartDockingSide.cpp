/*
 * Translates the highlighted smart-docking marker into a docking decision: a side with its edge
 * flag, or the tab position in the centre. Both queries read the marker through LitMarker, so a
 * missing manager or hidden markers count as nothing lit.
 */
#include "ui/docking/DovoSmartDockingSide.h"

#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoSmartDockingManager.h"
#include "ui/docking/CDovoSmartDockingMarker.h"

namespace {

int LitMarker(const CDovoDockManager* manager) {
  if (manager == nullptr || manager->m_pSDManager == nullptr || !manager->m_pSDManager->IsShown()) {
    return CDovoSmartDockingManager::kNoMarker;
  }
  return manager->m_pSDManager->m_nHighlightedMarker;
}

}  // namespace

BOOL DovoSmartMarkerSide(const CDovoDockManager* manager, DWORD& alignment, BOOL& outerEdge) {
  const int marker = LitMarker(manager);
  // On FALSE the output arguments keep their former values.
  if (marker < 0 || marker >= CDovoSmartDockingMarker::kGroupCentre) return FALSE;
  // Left, right, top, bottom, in both sets.
  static constexpr DWORD kSides[CDovoSmartDockingManager::kSideMarkerCount] = {CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT,
                                                                               CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM};
  // Marker 6, for instance, gives 6 % 4 = 2, the top side, and lies past the frame-edge markers,
  // so `outerEdge` is FALSE.
  alignment = kSides[marker % CDovoSmartDockingManager::kSideMarkerCount];
  outerEdge = marker <= CDovoSmartDockingManager::kLastFrameEdgeMarker;
  return TRUE;
}

BOOL DovoSmartCentreMarkerLit(const CDovoDockManager* manager) {
  return LitMarker(manager) == CDovoSmartDockingMarker::kGroupCentre;
}
