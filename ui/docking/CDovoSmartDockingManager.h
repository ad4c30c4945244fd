#pragma once
#include <afxwin.h>

// The smart-docking markers of one dock site while a floating pane is
// dragged: which phase runs and which marker is lit. Marker indexes 0 to 3
// are the frame's edges (left, right, top, bottom), 4 to 7 the sides of
// the pane under the cursor, 8 its centre; -1 is none.
class CDovoSmartDockingManager : public CObject {
 public:
  static constexpr int kNoMarker = -1;
  static constexpr int kLastFrameEdgeMarker = 3;

  // A marker lit at one of the frame's edges.
  BOOL IsFrameEdgeMarkerLit() const {
    return m_bStarted && m_nHighlightedMarker != kNoMarker && m_nHighlightedMarker <= kLastFrameEdgeMarker;
  }

  // A drag of `dragged` begins inside the outer docking rectangle
  // (screen coordinates) of the dock site.
  void SetOuterRect(const CRect& outer) { m_rectOuter = outer; }
  void Start(CWnd* dragged) {
    m_pDragged = dragged;
    m_bStarted = TRUE;
    m_nHighlightedMarker = kNoMarker;
  }

  // The markers show over the dock site.
  BOOL IsShown() const { return m_bStarted && m_bShown; }
  // The drag ended: no marker shows or is lit.
  void Stop() {
    m_pDragged = nullptr;
    m_bStarted = FALSE;
    m_bShown = FALSE;
    m_nHighlightedMarker = kNoMarker;
  }

  // A marker phase is running.
  BOOL m_bStarted = FALSE;
  BOOL m_bShown = FALSE;
  int m_nHighlightedMarker = kNoMarker;
  // The window being dragged; not owned.
  CWnd* m_pDragged = nullptr;
  CRect m_rectOuter;
};
