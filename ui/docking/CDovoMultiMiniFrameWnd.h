#pragma once
#include <afxwin.h>

#include "ui/docking/CDovoMiniFrameWnd.h"

// The floating frame that holds several docking panes side by side or as tabs.
class CDovoMultiMiniFrameWnd : public CDovoMiniFrameWnd {};
