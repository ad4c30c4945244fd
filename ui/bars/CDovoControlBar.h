#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoBaseControlBar.h"

// The base of the library's control bars that have a window of their own.
class CDovoControlBar : public CDovoBaseControlBar {
 public:
  virtual void GetMinSize(CSize& size) const { size = m_minSize; }

  // TRUE while the bar itself is dragged with the mouse; derived bars
  // override the setter to react to the start and end of a drag.
  virtual BOOL GetDragMode() const { return m_bDragMode; }
  virtual void SetDragMode(BOOL bDragMode) { m_bDragMode = bDragMode; }

  // Layout and painting steps a derived bar fills in for its own content
  // (the caption bar, the tabbed toolbar), with the sizing they rely on.
  // Places the bar's content in its client area again.
  virtual void RecalcLayout() {}
  // The bar takes the size its content asks for, and its frame lays out again.
  virtual void AdjustLayout() {}
  // Paints the bar's non-client area.
  virtual void OnDrawNonClient() {}
  // Shrinks a rectangle to the part inside the bar's borders and gripper.
  void CalcInsideRect(CRect& rect, BOOL horizontal) const;
  // The stored rectangle: the window's place with the size of its fixed
  // layout, in the parent's client coordinates.
  void UpdateStoredRect();
  // Moves the bar's far edge by up to `stretch` pixels: a growth no further
  // than its stored length, a shrink no further than its minimum length.
  // Answers the change made; the handle is not used.
  virtual int StretchBar(int stretch, HDWP deferred);
  int m_nLeftBorder = 6;
  int m_nRightBorder = 6;
  int m_nTopBorder = 2;
  int m_nBottomBorder = 2;

  // Process-wide: bars keep to their minimum sizes, a tabbed pane to that of
  // its active tab, and a change of tab lays the frame out again.
  static inline BOOL m_handleMinSize = TRUE;

  // The smallest size the bar may be given.
  CSize m_minSize{1, 1};

  // The bar's last length while it floated or stood alone.
  int m_nMRUWidth = 32767;

 private:
  BOOL m_bDragMode = FALSE;
};
