#include "ui/menus/CDovoPopupMenuBar.h"

BOOL CDovoPopupMenuBar::OnKey(UINT /*nChar*/) { return FALSE; }
