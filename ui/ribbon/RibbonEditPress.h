#pragma once
#include <afxwin.h>

// A mouse press in a window that shows ribbon elements (the ribbon bar, a
// popup menu bar) while a ribbon edit types: the edit's element hears of the
// press, in the window's client coordinates, and leaves editing unless the
// press fell on it. Anything else is left alone.
void LeaveRibbonEditOnPress(CWnd& shower, const MSG& message);
