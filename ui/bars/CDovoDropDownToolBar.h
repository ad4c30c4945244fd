#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolBar.h"

// A toolbar that opens under a toolbar button, as a popup.
class CDovoDropDownToolBar : public CDovoToolBar {};
