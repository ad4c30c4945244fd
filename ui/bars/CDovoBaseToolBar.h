#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoControlBar.h"

// The base of the library's toolbars, menu bars and popup menu bars.
class CDovoBaseToolBar : public CDovoControlBar {};
