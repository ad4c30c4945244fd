#pragma once
#include <afxwin.h>

// The client area of a library MDI frame: the MDI children, and the tab
// groups that show them as tabs.
class CDovoMainClientAreaWnd : public CWnd {
  DECLARE_DYNAMIC(CDovoMainClientAreaWnd)
};
