#pragma once
#include <afxwin.h>

#include "ui/menus/CDovoPopupMenuBar.h"

// The colour picker's bar of colour buttons, in a popup or standing alone.
class CDovoColorBar : public CDovoPopupMenuBar {};
