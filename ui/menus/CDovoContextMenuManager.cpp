#include "ui/menus/CDovoContextMenuManager.h"

CDovoContextMenuManager* g_pContextMenuManager = nullptr;

UINT CDovoContextMenuManager::TrackPopupMenu(HMENU menu, int x, int y, CWnd* owner, BOOL rightAlign) {
  if (menu == nullptr || owner == nullptr || owner->GetSafeHwnd() == nullptr) return 0;
  const UINT alignment = rightAlign ? TPM_RIGHTALIGN : TPM_LEFTALIGN;
  return static_cast<UINT>(
      ::TrackPopupMenuEx(menu, alignment | TPM_RETURNCMD | TPM_NONOTIFY, x, y, owner->GetSafeHwnd(), nullptr));
}
