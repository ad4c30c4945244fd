#pragma once
#include <afxwin.h>

#include "ui/menus/CDovoPopupMenuBar.h"

// Lays a popup menu's separator out beside the image columns, and out to the
// bar's edge when it ends near it; picker bars and ribbon popups that are not
// menus keep the rectangle they gave.
void FitPopupMenuSeparator(CDovoPopupMenuBar& bar, CRect& rect, int margin);
