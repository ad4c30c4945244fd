#pragma once
#include <afxwin.h>

class CDovoPopupMenuBar;
class CDovoToolbarButton;

// In the menu of a toolbar's chevron, the chevron runs the hidden button
// behind the chosen item; FALSE leaves the command to the menu.
BOOL DovoInvokeChevronHiddenButton(CDovoPopupMenuBar& bar, const CDovoToolbarButton* pMenuItem);
