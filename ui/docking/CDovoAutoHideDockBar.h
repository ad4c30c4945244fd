#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoBaseControlBar.h"

// The strip along a frame's edge that holds the buttons of auto-hidden docking bars.
class CDovoAutoHideDockBar : public CDovoBaseControlBar {};
