#pragma once
#include <afxwin.h>

class CDovoRibbonBar;

// The frame a view's print preview fills: the view's own frame, or the
// top-level frame of a library MDI child. Null without a frame.
CFrameWnd* PrintPreviewHostFrame(CWnd* pWnd);
// The host frame's ribbon bar, or null.
CDovoRibbonBar* PrintPreviewHostRibbon(CFrameWnd* pFrame);
