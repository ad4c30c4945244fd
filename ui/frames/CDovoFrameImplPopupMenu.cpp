#include "ui/frames/CDovoFrameImpl.h"
#include "ui/menus/CDovoPopupMenu.h"

BOOL CDovoFrameImpl::BeforePopupShown(CDovoPopupMenu* popup) {
  s_lastShownPopup = popup != nullptr ? popup->GetSafeHwnd() : nullptr;
  if (IsAddRemoveButtonsPane(popup)) FillAddRemoveButtonsPane(popup);
  return TRUE;
}

CDovoPopupMenu* CDovoFrameImpl::GetLastShownPopup() {
  // A handle the menu left behind may name another window by now.
  return dynamic_cast<CDovoPopupMenu*>(CWnd::FromHandlePermanent(s_lastShownPopup));
}
