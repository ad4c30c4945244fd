#pragma once
#include <afxwin.h>

// A popup menu window: the frame around a CDovoPopupMenuBar.
class CDovoPopupMenu : public CMiniFrameWnd {
 public:
  // The menu kind: 2 by default, 1 for a toolbar's customize menu, 0 for the
  // menu that lists the frame's toolbars, whose items have two image columns.
  int m_nMenuMode = 2;
};
