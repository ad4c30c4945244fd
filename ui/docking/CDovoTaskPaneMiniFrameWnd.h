#pragma once
#include <afxwin.h>

#include "ui/docking/CDovoMiniFrameWnd.h"

// The floating frame of a tasks pane.
class CDovoTaskPaneMiniFrameWnd : public CDovoMiniFrameWnd {};
