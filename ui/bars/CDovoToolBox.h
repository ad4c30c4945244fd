#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoControlBar.h"

// A docking pane of tool buttons grouped in pages.
class CDovoToolBox : public CDovoControlBar {};
