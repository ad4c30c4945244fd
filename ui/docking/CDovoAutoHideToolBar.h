#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoControlBar.h"

// The bar along a frame's edge that shows the buttons of auto-hidden docking bars.
class CDovoAutoHideToolBar : public CDovoControlBar {};
