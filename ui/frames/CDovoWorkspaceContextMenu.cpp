/*
 * Passes a context-menu request on to the global menu manager, with FALSE when there is none.
 */
#include "ui/frames/CDovoWorkspace.h"
#include "ui/menus/CDovoContextMenuManager.h"

BOOL CDovoWorkspace::ShowContextMenu(UINT menuResourceId, const CPoint& point, CWnd* wnd) {
  if (g_pContextMenuManager == nullptr) return FALSE;
  return g_pContextMenuManager->ShowMenuFromResource(menuResourceId, point.x, point.y, wnd, FALSE, FALSE);
}
