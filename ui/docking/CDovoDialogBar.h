#pragma once
#include <afxwin.h>

#include "ui/docking/CDovoDockingControlBar.h"

// A dialog template hosted in a docking pane.
class CDovoDialogBar : public CDovoDockingControlBar {
 public:
  CPoint GetScrollOffset() const override { return m_scrollPos; }

  // Set when the bar paints its own background: its controls then get none from the look.
  BOOL m_bHasOwnBackground = FALSE;

 protected:
  // The content's offset while the pane is smaller than the dialog.
  CPoint m_scrollPos = CPoint(0, 0);
};
