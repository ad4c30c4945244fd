#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoBaseControlBar.h"

// The strip along a frame's edge that holds the buttons of auto-hidden docking bars.
class CDovoAutoHideDockBar : public CDovoBaseControlBar {
 public:
  // One of its panes has slid out and shows.
  BOOL IsPaneShown() const { return m_paneShown; }
  void SetPaneShown(BOOL bShown) { m_paneShown = bShown; }

 private:
  BOOL m_paneShown = FALSE;
};
