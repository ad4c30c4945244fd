#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoControlBar.h"

// The strip along one edge of a frame that holds the docked toolbars and menu bars.
class CDovoDockBar : public CDovoControlBar {};
