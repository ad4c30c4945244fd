#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/menus/DovoPersonalizedMenus.h"

void CDovoPopupMenuBar::HideRarelyUsedItem(UINT command, LPCTSTR text) {
  // A forbidden command is not there to be shown later.
  if (!IsCommandPermitted(command)) return;
  m_bAllCommandsShown = FALSE;
  if (const UINT key = DovoHiddenItemAccessKey(text); key != 0) m_HiddenAccessKeys.SetAt(key, command);
}
