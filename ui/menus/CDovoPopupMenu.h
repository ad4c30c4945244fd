#pragma once
#include <afxwin.h>

// The window of a popup menu; its popup menu bar holds the items.
class CDovoPopupMenu : public CMiniFrameWnd {
 public:
  // The menu kind: 2 by default, 1 for a toolbar's customize menu, 0 for the
  // menu that lists the frame's toolbars, whose items have two image columns.
  int m_nMenuMode = 2;
};
