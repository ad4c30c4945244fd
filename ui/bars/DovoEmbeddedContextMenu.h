#pragma once
#include <afxwin.h>

// Shows the first sub-menu of menu resource `menuId` at the cursor for the
// embedded control `clicked`, owned by the control's parent: through the
// application's context menu service when it has one, else as a plain
// popup. FALSE when there is no such menu.
BOOL DovoShowEmbeddedContextMenu(UINT menuId, CWnd& clicked);
