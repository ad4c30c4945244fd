#pragma once
#include <afxwin.h>

#include "ui/menus/CDovoPopupMenuBar.h"

// The month calendar's bar, in a popup or standing alone.
class CDovoCalendarBar : public CDovoPopupMenuBar {};
