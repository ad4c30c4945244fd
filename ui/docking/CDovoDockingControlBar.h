#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoControlBar.h"

// A bar that docks at a frame's edge, floats, or joins a tab group.
class CDovoDockingControlBar : public CDovoControlBar {
 public:
  // How far the content is scrolled; a pane that does not scroll stays at (0, 0).
  virtual CPoint GetScrollOffset() const { return CPoint(0, 0); }

  // Captions show the drop-down button that opens the bar's menu.
  static inline BOOL m_captionMenuButton = FALSE;
};
