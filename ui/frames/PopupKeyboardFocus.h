#pragma once
#include <afxwin.h>

#include "ui/menus/CDovoPopupMenu.h"

// TRUE for a menu whose control keeps the keyboard: the keys are the
// control's, and the menu closes once the focus has gone outside it.
inline BOOL CloseIfKeyboardLeft(CDovoPopupMenu& menu) {
  if (!menu.KeepsKeyboard()) return FALSE;
  const HWND focus = ::GetFocus();
  if (focus != menu.GetSafeHwnd() && !::IsChild(menu.GetSafeHwnd(), focus)) menu.SendMessage(WM_CLOSE);
  return TRUE;
}
