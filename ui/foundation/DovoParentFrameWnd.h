#pragma once
#include <afxwin.h>

// The nearest frame window above the window: a floating mini frame leads to
// the window it belongs to. Null when there is none.
CFrameWnd* GetParentFrameWnd(const CWnd* window);
