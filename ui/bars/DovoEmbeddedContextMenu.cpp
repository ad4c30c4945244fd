/*
 * Loads a menu resource and tracks its first sub-menu for an embedded control, giving up before
 * anything is shown if a step fails.
 */
#include "ui/bars/DovoEmbeddedContextMenu.h"

#include "ui/menus/CDovoContextMenuManager.h"

BOOL DovoShowEmbeddedContextMenu(UINT menuId, CWnd& clicked) {
  if (menuId == 0) return FALSE;
  // Destroys the loaded menu on return, so `popup` must not be kept beyond this call.
  CMenu menu;
  if (!menu.LoadMenu(menuId)) return FALSE;
  CMenu* popup = menu.GetSubMenu(0);
  if (popup == nullptr) return FALSE;
  CPoint cursor;
  ::GetCursorPos(&cursor);
  if (g_pContextMenuManager != nullptr) {
    g_pContextMenuManager->TrackPopupMenu(popup->GetSafeHmenu(), cursor.x, cursor.y, clicked.GetParent());
  } else {
    popup->TrackPopupMenu(TPM_CENTERALIGN, cursor.x, cursor.y, clicked.GetParent());
  }
  return TRUE;
}
