#pragma once
#include <afxwin.h>

#include "ui/docking/CDovoSDPlaceMarkerWnd.h"

class CDovoSDCentralGroup;
class CDovoSmartDockingMarker;

// The smart-docking markers of one dock site while a floating pane is
// dragged: four side markers near the edges of the docking area, the
// central group over the pane under the cursor and the place preview. One
// marker phase runs per drag. Marker indexes 0 to 3 are the frame's edges
// (left, right, top, bottom), 4 to 7 the sides of the pane under the
// cursor, 8 its centre; -1 is none.
class CDovoSmartDockingManager : public CObject {
 public:
  static constexpr int kNoMarker = -1;
  static constexpr int kLastFrameEdgeMarker = 3;
  static constexpr int kSideMarkerCount = 4;
  static constexpr int kMarkerCount = 9;
  static constexpr DWORD kAllSides = CBRS_ALIGN_ANY;

  CDovoSmartDockingManager() = default;
  ~CDovoSmartDockingManager() override;
  CDovoSmartDockingManager(const CDovoSmartDockingManager&) = delete;
  CDovoSmartDockingManager& operator=(const CDovoSmartDockingManager&) = delete;

  // Builds the hidden markers over `dockSite`, which owns their windows.
  // The classes default to the library's; one given must derive from it.
  // Earlier markers go first.
  BOOL Create(CWnd* dockSite, CRuntimeClass* markerClass = nullptr, CRuntimeClass* groupClass = nullptr);
  void Destroy();

  // The dock site's docking area, in its client coordinates.
  void SetOuterRect(CRect outer);

  // A marker phase for a drag of `dragged`: the side markers of the sides
  // its pane may dock at show.
  void Start(CWnd* dragged);
  void Stop();
  // Shows or hides the markers (Ctrl held hides them).
  void ShowMarkers(BOOL show);
  // Lights the marker under the screen point, a group marker before a side
  // marker; none when the point is on no marker.
  void UpdateHighlight(int x, int y);
  // Centres the group on `target` (screen) with the centre marker state
  // (-1 unchanged, 0 off, 1 on) and its side markers enabled by `sides`.
  void MoveCentralGroup(CRect target, int centreState, DWORD sides);
  void ShowCentralGroup(BOOL show, DWORD sides = kAllSides);

  // The place preview, while a marker is lit.
  void ShowPlaceAt(CRect rect);
  void ShowTabbedPlaceAt(CRect rect, int tabOffset, int tabWidth, int tabHeight);
  void HidePlace();
  // Ends the drag of the dragged window, as Escape does.
  void CancelDrag();

  // A marker lit at one of the frame's edges.
  BOOL IsFrameEdgeMarkerLit() const {
    return m_bStarted && m_nHighlightedMarker != kNoMarker && m_nHighlightedMarker <= kLastFrameEdgeMarker;
  }
  // The side markers show over the dock site.
  BOOL IsShown() const { return m_bStarted && m_bShown; }
  BOOL IsCreated() const { return m_bCreated; }
  DWORD GetAllowedSides() const { return m_dwEnabledAlignment; }
  const CRect& GetOuterRect() const { return m_rectOuter; }
  // The side marker 0 to 3 or group marker 4 to 8; null for any other.
  CDovoSmartDockingMarker* GetMarker(int index) const;
  CDovoSDCentralGroup* GetCentralGroup() const { return m_pCentralGroup; }
  CDovoSDPlaceMarkerWnd& GetPlaceMarker() { return m_wndPlaceMarker; }

  // A marker phase is running.
  BOOL m_bStarted = FALSE;
  BOOL m_bCreated = FALSE;
  // The side markers, and the central group, are meant to show.
  BOOL m_bShown = FALSE;
  BOOL m_bCentralGroupShown = FALSE;
  int m_nHighlightedMarker = kNoMarker;
  // The frame the markers serve; not owned.
  CWnd* m_pDockSite = nullptr;
  // The window being dragged; not owned.
  CWnd* m_pDragged = nullptr;
  // The sides the dragged pane may dock at (CBRS_ALIGN_ bits).
  DWORD m_dwEnabledAlignment = kAllSides;
  // The docking area, in screen coordinates.
  CRect m_rectOuter;

 private:
  static BOOL IsSideAllowed(int side, DWORD sides);
  void EnableGroupMarkers(DWORD sides);
  void ClearHighlight();
  // Deletes the markers and the group, made or half made.
  void ReleaseMarkers();

  CDovoSDPlaceMarkerWnd m_wndPlaceMarker;
  // Owned: the side markers 0 to 3; 4 to 8 are the group's.
  CDovoSmartDockingMarker* m_arMarkers[kMarkerCount] = {};
  // Owned.
  CDovoSDCentralGroup* m_pCentralGroup = nullptr;
};
