#include "ui/controls/CDovoDlgImpl.h"

// PLACEHOLDER(caption): the helper building the look-drawn caption replaces these.
BOOL CDovoDlgImpl::IsOwnerDrawCaption() const { return FALSE; }
int CDovoDlgImpl::GetCaptionHeight() const { return 0; }
CRect CDovoDlgImpl::GetCaptionRect() const { return CRect(); }
void CDovoDlgImpl::UpdateCaptionButtons() {}
void CDovoDlgImpl::UpdateCaptionButtonsState() {}
UINT CDovoDlgImpl::HitTest(CPoint) { return 0; }
BOOL CDovoDlgImpl::OnNcPaint() { return FALSE; }
BOOL CDovoDlgImpl::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) { return FALSE; }
void CDovoDlgImpl::OnNcActivate(BOOL&) {}
void CDovoDlgImpl::OnActivate(UINT, CWnd*) {}
void CDovoDlgImpl::OnWindowPosChanged(WINDOWPOS*) {}
void CDovoDlgImpl::OnChangeVisualManager() {}
void CDovoDlgImpl::OnSysCommand(UINT, LPARAM) {}
void CDovoDlgImpl::OnNcMouseMove(UINT, CPoint) {}
void CDovoDlgImpl::OnMouseMove(CPoint) {}
void CDovoDlgImpl::OnLButtonDown(CPoint) {}
void CDovoDlgImpl::OnLButtonUp(CPoint) {}
void CDovoDlgImpl::UpdateShadowActive(BOOL) {}
