#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolbarButton.h"

// A toolbar button that opens a menu; on a popup menu bar it is a menu item.
class CDovoToolbarMenuButton : public CDovoToolbarButton {};
