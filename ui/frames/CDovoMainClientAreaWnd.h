#pragma once
#include <afxwin.h>

// The client area of a library MDI frame: the MDI children, and the tab
// groups that show them as tabs.
class CDovoMainClientAreaWnd : public CWnd {
  DECLARE_DYNAMIC(CDovoMainClientAreaWnd)

 protected:
  // WM_MDISETMENU: a frame menu goes to the frame's menu bar when it has
  // one; the MDI client then sets only the Window menu.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
