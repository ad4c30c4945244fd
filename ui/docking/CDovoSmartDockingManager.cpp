/*
 * Keeps a set of docking markers for a dock site and runs them through one phase per drag. Create
 * builds the windows hidden, Start places and shows the side markers, and Stop hides everything
 * but keeps the windows for the next drag. In between, UpdateHighlight records the marker under
 * the cursor in m_nHighlightedMarker, and ShowPlaceAt shows a preview only while one is recorded.
 * SetOuterRect has to come before Start, which places the side markers by the stored rectangle.
 */
#include "ui/docking/CDovoSmartDockingManager.h"

#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoSDCentralGroup.h"
#include "ui/docking/CDovoSmartDockingMarker.h"

namespace {

// The CBRS_ALIGN_ bit of each side marker, in marker order.
const DWORD kSideAlignment[] = {CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT, CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM};

// An object of the class given, or of the default class when none is.
template <typename T>
T* MakeObject(CRuntimeClass* given, CRuntimeClass* base) {
  if (given == nullptr) return static_cast<T*>(base->CreateObject());
  // This check is what makes the static_cast below valid; a class that fails it gives null, and
  // Create then fails.
  if (!given->IsDerivedFrom(base)) return nullptr;
  return static_cast<T*>(given->CreateObject());
}

}  // namespace

CDovoSmartDockingManager::~CDovoSmartDockingManager() {
  Destroy();
  // Destroy leaves the preview window alone so that a later Create can reuse it, which leaves its
  // removal to the destructor.
  if (m_wndPlaceMarker.GetSafeHwnd() != nullptr) m_wndPlaceMarker.DestroyWindow();
}

BOOL CDovoSmartDockingManager::Create(CWnd* dockSite, CRuntimeClass* markerClass, CRuntimeClass* groupClass) {
  Destroy();
  m_pCentralGroup = MakeObject<CDovoSDCentralGroup>(groupClass, RUNTIME_CLASS(CDovoSDCentralGroup));
  BOOL made = m_pCentralGroup != nullptr;
  // The loop stops at the first failure, and made then also keeps the group's Create from being
  // called, which matters when the group pointer is null.
  for (int i = 0; made && i < kSideMarkerCount; ++i) {
    m_arMarkers[i] = MakeObject<CDovoSmartDockingMarker>(markerClass, RUNTIME_CLASS(CDovoSmartDockingMarker));
    made = m_arMarkers[i] != nullptr && m_arMarkers[i]->Create(i, dockSite);
  }
  made = made && m_pCentralGroup->Create(dockSite);
  if (!made) {
    // Whatever was made goes again: a half-built set never starts.
    ReleaseMarkers();
    return FALSE;
  }
  // Entries 4 to 8 are borrowed from the group and must never be deleted through this array.
  for (int i = kSideMarkerCount; i < kMarkerCount; ++i) m_arMarkers[i] = m_pCentralGroup->GetMarker(i);
  // The preview belongs to the dock site it shows places of.
  if (m_wndPlaceMarker.GetSafeHwnd() != nullptr && m_pDockSite != dockSite) m_wndPlaceMarker.DestroyWindow();
  // Stored only after the comparison above, which needs the previous dock site.
  m_pDockSite = dockSite;
  if (m_wndPlaceMarker.GetSafeHwnd() == nullptr) m_wndPlaceMarker.CreatePreview(dockSite);
  m_bCreated = TRUE;
  return TRUE;
}

void CDovoSmartDockingManager::Destroy() {
  if (!m_bCreated) return;
  // Stop still uses the markers and the group, so it has to run before they are deleted.
  Stop();
  ReleaseMarkers();
  m_bCreated = FALSE;
}

void CDovoSmartDockingManager::ReleaseMarkers() {
  // Covers the side markers only, as the rest go with the group. Deleting a null entry does
  // nothing, so a half-filled array is fine here.
  for (int i = 0; i < kSideMarkerCount; ++i) delete m_arMarkers[i];
  if (m_pCentralGroup != nullptr) m_pCentralGroup->Destroy();
  delete m_pCentralGroup;
  m_pCentralGroup = nullptr;
  // Clears the borrowed entries too, which would otherwise point into the deleted group.
  for (auto& marker : m_arMarkers) marker = nullptr;
}

CDovoSmartDockingMarker* CDovoSmartDockingManager::GetMarker(int index) const {
  return index >= 0 && index < kMarkerCount ? m_arMarkers[index] : nullptr;
}

void CDovoSmartDockingManager::SetOuterRect(CRect outer) {
  // Without a dock site window the rectangle is stored as given. Markers already on screen do not
  // move; the new area counts from the next Start.
  if (m_pDockSite != nullptr && m_pDockSite->GetSafeHwnd() != nullptr) m_pDockSite->ClientToScreen(outer);
  m_rectOuter = outer;
}

// The side must be 0 to 3, as it indexes the table directly. With CBRS_ALIGN_LEFT |
// CBRS_ALIGN_TOP, sides 0 and 2 are allowed, 1 and 3 are not.
BOOL CDovoSmartDockingManager::IsSideAllowed(int side, DWORD sides) { return (kSideAlignment[side] & sides) != 0; }

void CDovoSmartDockingManager::Start(CWnd* dragged) {
  if (!m_bCreated || m_bStarted) return;
  m_pDragged = dragged;
  m_wndPlaceMarker.SetSecondWindow(dragged);
  m_nHighlightedMarker = kNoMarker;
  m_dwEnabledAlignment = kAllSides;
  if (auto* frame = dynamic_cast<CDovoMiniFrameWnd*>(dragged)) {
    // Only the first bar of a mini frame is asked. A dragged window of another kind, or a first
    // bar that is no docking control bar, keeps all four sides.
    if (auto* pane = dynamic_cast<CDovoDockingControlBar*>(frame->GetFirstControlBar())) {
      m_dwEnabledAlignment = pane->GetEnabledAlignment() & kAllSides;
    }
  }
  for (int i = 0; i < kSideMarkerCount; ++i) {
    m_arMarkers[i]->Place(m_rectOuter);
    m_arMarkers[i]->Show(IsSideAllowed(i, m_dwEnabledAlignment));
  }
  m_bShown = TRUE;
  // The group stays hidden until ShowCentralGroup asks for it.
  m_bCentralGroupShown = FALSE;
  m_bStarted = TRUE;
}

void CDovoSmartDockingManager::ClearHighlight() {
  m_nHighlightedMarker = kNoMarker;
  for (CDovoSmartDockingMarker* marker : m_arMarkers) {
    // Goes by each marker's own state and not by the index, so a lit marker is put out even if the
    // index no longer names it.
    if (marker != nullptr && marker->IsLit()) marker->Highlight(FALSE);
  }
}

void CDovoSmartDockingManager::Stop() {
  if (!m_bStarted) return;
  ClearHighlight();
  m_wndPlaceMarker.HidePlace();
  for (int i = 0; i < kSideMarkerCount; ++i) {
    if (m_arMarkers[i] != nullptr) m_arMarkers[i]->Show(FALSE);
  }
  if (m_pCentralGroup != nullptr) m_pCentralGroup->Show(FALSE);
  // The dragged frame may be gone before the next drag: nothing keeps it.
  m_pDragged = nullptr;
  m_wndPlaceMarker.SetSecondWindow(nullptr);
  m_bStarted = FALSE;
}

void CDovoSmartDockingManager::ShowMarkers(BOOL show) {
  if (!m_bStarted || show == m_bShown) return;
  m_bShown = show;
  // m_bCentralGroupShown is left unchanged when the markers are hidden, so showing them again
  // brings the group back if it was wanted.
  if (m_bCentralGroupShown && m_pCentralGroup != nullptr) m_pCentralGroup->Show(show);
  for (int i = 0; i < kSideMarkerCount; ++i) {
    if (m_arMarkers[i] != nullptr && IsSideAllowed(i, m_dwEnabledAlignment)) m_arMarkers[i]->Show(show);
  }
  // A tab-shaped preview belongs to a tab docking, which goes on without markers.
  if (!show && !m_wndPlaceMarker.IsTabbed()) m_wndPlaceMarker.HidePlace();
}

void CDovoSmartDockingManager::UpdateHighlight(int x, int y) {
  if (!m_bStarted) return;
  // The pass always runs over the whole array, so the old marker goes out in the same call that
  // lights the new one. If 2 is lit and the point lies on both 6 and 2, 6 is met first and
  // recorded, and 2 is then put out.
  m_nHighlightedMarker = kNoMarker;
  const BOOL centreOn = m_pCentralGroup != nullptr && m_pCentralGroup->IsCentreMarkerShown();
  // From the centre down, so that a group marker wins over a side marker.
  for (int i = kMarkerCount - 1; i >= 0; --i) {
    CDovoSmartDockingMarker* marker = m_arMarkers[i];
    if (marker == nullptr) continue;
    const BOOL testable = i != CDovoSmartDockingMarker::kGroupCentre || centreOn;
    if (testable && m_nHighlightedMarker == kNoMarker && marker->HitTest(CPoint(x, y))) {
      m_nHighlightedMarker = i;
      // A marker already lit is left as it is: no repaint on every move.
      if (!marker->IsLit()) marker->Highlight(TRUE);
    } else if (marker->IsLit()) {
      marker->Highlight(FALSE);
    }
  }
}

void CDovoSmartDockingManager::EnableGroupMarkers(DWORD sides) {
  for (int i = 0; i < kSideMarkerCount; ++i) {
    // Group markers follow the order of the side markers, four places on: side 2, the top, is
    // group marker 6. Callers make sure that the group exists.
    auto* marker = m_pCentralGroup->GetMarker(CDovoSmartDockingMarker::kGroupLeft + i);
    const BOOL enable = IsSideAllowed(i, sides);
    if (marker->IsEnabled() != enable) marker->Enable(enable, TRUE);
  }
}

void CDovoSmartDockingManager::MoveCentralGroup(CRect target, int centreState, DWORD sides) {
  if (!m_bStarted || m_pCentralGroup == nullptr) return;
  EnableGroupMarkers(sides);
  // Once the highlight is cleared, ShowPlaceAt does nothing until UpdateHighlight finds a marker
  // again.
  if (m_pCentralGroup->ShowAt(target, centreState)) ClearHighlight();
}

void CDovoSmartDockingManager::ShowCentralGroup(BOOL show, DWORD sides) {
  if (m_bStarted && m_pCentralGroup != nullptr && m_bShown && show != m_bCentralGroupShown) {
    EnableGroupMarkers(sides);
    m_pCentralGroup->Show(show);
  }
  // Recorded even while the markers are hidden, so that ShowMarkers can apply it later; Start
  // resets it.
  m_bCentralGroupShown = show;
}

void CDovoSmartDockingManager::ShowPlaceAt(CRect rect) {
  if (m_bStarted && m_bShown && m_nHighlightedMarker != kNoMarker) m_wndPlaceMarker.ShowPlaceAt(rect);
}

void CDovoSmartDockingManager::ShowTabbedPlaceAt(CRect rect, int tabOffset, int tabWidth, int tabHeight) {
  // Needs no lit marker and no shown markers, unlike ShowPlaceAt. Offset 10, width 60 and height
  // 20 give a tab from (10, 0) to (70, 20).
  if (!m_bStarted) return;
  m_wndPlaceMarker.ShowTabbedPlaceAt(rect, CRect(tabOffset, 0, tabOffset + tabWidth, tabHeight));
}

void CDovoSmartDockingManager::HidePlace() {
  if (m_bStarted) m_wndPlaceMarker.HidePlace();
}

void CDovoSmartDockingManager::CancelDrag() {
  if (m_bStarted && m_pDragged != nullptr && m_pDragged->GetSafeHwnd() != nullptr) {
    // SendMessage returns only after the dragged window has handled the message; no member is used
    // after it.
    m_pDragged->SendMessage(WM_CANCELMODE);
  }
}
