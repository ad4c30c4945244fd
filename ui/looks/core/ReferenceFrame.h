#pragma once
#include <afxwin.h>

// The frame that gradients spanning a whole frame are measured from: the
// in-place frame while the application is active inside another one, else
// the window's top-level frame; null when neither has a window.
CFrameWnd* ReferenceFrame(CWnd& window);
