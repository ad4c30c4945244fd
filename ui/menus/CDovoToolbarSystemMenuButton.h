#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolbarMenuButton.h"

// The active MDI child's system menu, shown at the start of the menu bar.
// It never opens while the toolbars are customized.
class CDovoToolbarSystemMenuButton : public CDovoToolbarMenuButton {};
