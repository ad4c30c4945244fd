#pragma once
#include <afxwin.h>

#include "ui/docking/CDovoDockingControlBar.h"

// The placeholder put into a tabbed pane's tab window while a pane is
// dragged over it: a tab that shows where the drop would go. It paints
// nothing, so the screen under it stays as it is.
class CDovoDummyDockingControlBar : public CDovoDockingControlBar {
 public:
  // A hidden child of the frame, not known to its dock manager.
  BOOL CreatePlaceholder(CWnd* parent);

 protected:
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  DECLARE_MESSAGE_MAP()
};
