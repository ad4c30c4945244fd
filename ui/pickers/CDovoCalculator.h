#pragma once
#include <afxwin.h>

#include "ui/menus/CDovoPopupMenuBar.h"

// The calculator's bar of keys, in a popup or standing alone.
class CDovoCalculator : public CDovoPopupMenuBar {};
