#include "ui/controls/CDovoDlgImpl.h"

// PLACEHOLDER(popup): the helper building popup-menu tracking replaces these.
void CDovoDlgImpl::SetActiveMenu(CDovoPopupMenu*) {}
BOOL CDovoDlgImpl::ProcessMouseClick(CPoint) { return FALSE; }
BOOL CDovoDlgImpl::ProcessMouseMove(CPoint) { return FALSE; }
BOOL CDovoDlgImpl::PreTranslateMessage(MSG*) { return FALSE; }
BOOL CDovoDlgImpl::OnCommand(WPARAM, LPARAM) { return FALSE; }
void CDovoDlgImpl::ReleaseMenuHookOwnership() {}
