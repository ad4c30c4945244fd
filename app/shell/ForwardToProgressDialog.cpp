/*
 * Relays a message synchronously: the caller waits until the dialog has handled it.
 */
#include "app/shell/ForwardToProgressDialog.h"

LRESULT ForwardToProgressDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!::IsWindow(dialog)) return 0;
  return ::SendMessageW(dialog, message, wParam, lParam);
}
