#include "ui/controls/CDovoDlgImpl.h"

// PLACEHOLDER(placement): the helper building placement and layout replaces these.
BOOL CDovoDlgImpl::GetPlacementKey(LPCTSTR, CString&) const { return FALSE; }
BOOL CDovoDlgImpl::LoadPlacement(LPCTSTR) { return FALSE; }
BOOL CDovoDlgImpl::SavePlacement(LPCTSTR) { return FALSE; }
BOOL CDovoDlgImpl::ApplyWindowPlacement(const WINDOWPLACEMENT&) { return FALSE; }
void CDovoDlgImpl::EnableLayout(BOOL, CRuntimeClass*, BOOL) {}
int CDovoDlgImpl::OnCreate() { return 0; }
void CDovoDlgImpl::AdjustControlsLayout() {}
void CDovoDlgImpl::DrawSizeGripper(CDC*) {}
void CDovoDlgImpl::OnGetMinMaxInfo(MINMAXINFO*) {}
