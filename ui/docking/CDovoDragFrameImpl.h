#pragma once
#include <afxwin.h>

class CDovoBaseControlBar;
class CDovoBaseTabbedBar;
class CDovoDockManager;
class CDovoDummyDockingControlBar;

// The outline that follows the cursor while a bar or a floating frame is
// dragged in the standard mode, where the bar itself moves only on release:
// the floating place, or the place the bar would dock at, or a tab-shaped
// outline over a pane the bar would join as a tab. Drawn inverted on the
// screen, so that drawing it again takes it away.
class CDovoDragFrameImpl {
 public:
  CDovoDragFrameImpl();
  virtual ~CDovoDragFrameImpl();
  CDovoDragFrameImpl(const CDovoDragFrameImpl&) = delete;
  CDovoDragFrameImpl& operator=(const CDovoDragFrameImpl&) = delete;

  // The dragged mini frame or bar; answers the dock manager of its dock site.
  CDovoDockManager* InitFrame(CWnd* pDraggedWnd);
  // The next drag starts afresh.
  void ResetState();
  // One step of the drag as the mouse moves. Until the first outline shows,
  // moves within the system's drag distance of m_ptLast are ignored unless
  // forced.
  void MoveDragFrame(BOOL bForceMove = FALSE);
  // Takes whatever shows off the screen. With bClearRects the drag is over:
  // the rectangles empty and the bar the drop went to stays in m_pFinalTarget.
  void EndDrawDragFrame(BOOL bClearRects = TRUE);
  // Draws the new outline and erases the old one in one pass; the first time
  // there is no old one.
  void DrawFrameRect(const CRect& rectOld, const CRect& rectNew, BOOL bFirstTime, int nNewWidth, int nOldWidth);

  // Tab previews: the mini frame asks for one over the pane the markers
  // point at; RemoveTabPreview with no pane takes the one shown away.
  // A tabbed pane that shows its strip gets a placeholder tab, any other
  // pane a tab-shaped outline.
  void PlaceTabPreviewAt(CDovoBaseControlBar* pBar);
  // The placeholder tab, labelled as the dragged bar, joins the pane's tabs.
  void PlaceTabPreview(CDovoBaseTabbedBar* pTabbedBar, BOOL bFirstTime);
  void RemoveTabPreview(CDovoBaseControlBar* pBar = nullptr);
  // The outline of the pane's window with a tab along its strip side.
  void DrawTabOutline(CDovoBaseControlBar* pBar, BOOL bErase);

  // Screen coordinates: the cursor at the last step; the owner puts the
  // press there when a drag starts.
  CPoint m_ptLast;
  // The floating place of the dragged window; empty until the first step
  // past the drag distance.
  CRect m_rectDrag;
  // Where the bar would dock now; empty while it would float.
  CRect m_rectExpectedDocked;
  // What the last drag ended over, for the owner's drop; none once a new
  // step starts.
  CDovoBaseControlBar* m_pFinalTarget = nullptr;
  // The pane that shows the tab preview.
  CDovoBaseControlBar* m_pTabPreviewTarget = nullptr;
  // The drag ended while a tab preview showed.
  BOOL m_bDroppedOnTab = FALSE;
  // An outline shows.
  BOOL m_bDragging = FALSE;
  // 1 while a tab-shaped outline shows, -1 without a tab preview.
  int m_nTabPreviewIndex = -1;
  int m_nLastOutlineWidth;
  CDovoDockManager* m_pDockManager = nullptr;
  CWnd* m_pDraggedWnd = nullptr;
  // The bar under the cursor that the dragged one would dock to.
  CDovoBaseControlBar* m_pTargetBar = nullptr;
  BOOL m_bTabOutlineDrawn = FALSE;
  // This drag holds the dock manager's update lock (outline drags take it,
  // marker drags do not).
  BOOL m_bUpdateLocked = FALSE;
  // Owned: made on first need, its window and itself go with the drag frame.
  CDovoDummyDockingControlBar* m_pPlaceholder = nullptr;

 private:
  BOOL IsSmartDockingActive() const;
  BOOL IsTabPreviewShown() const { return m_nTabPreviewIndex != -1; }
  BOOL MayDropAsTab() const;
  void StartOutline();
  // Asks the dock manager where the bar would dock; TRUE when a tab
  // preview shows for it instead of an outline.
  BOOL TrackExpectedDocking(CPoint cursor, CRect& expected, BOOL& bFirstTime);
  // The docked place when there is one, else the floating place.
  const CRect& ShownOutline() const;
};
