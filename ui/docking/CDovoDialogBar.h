#pragma once
#include <afxwin.h>

#include "ui/docking/CDovoDockingControlBar.h"

// A dialog template hosted in a docking pane.
class CDovoDialogBar : public CDovoDockingControlBar {
 public:
  // Set when the bar paints its own background: its controls then get none from the look.
  BOOL m_bHasOwnBackground = FALSE;
};
