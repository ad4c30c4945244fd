#pragma once
#include <afxwin.h>

class CDovoDockingControlBar;
class CDovoMiniFrameWnd;

// Whether the top-level frame over the dock site lets a floating frame, or
// a docking pane, close by its close button: the library's frames answer
// through their close hooks; any other frame, or none, lets it close.
BOOL DovoFrameLetsMiniFrameClose(CWnd* dockSite, CDovoMiniFrameWnd* miniFrame);
BOOL DovoFrameLetsPaneClose(CWnd* dockSite, CDovoDockingControlBar* pane);
