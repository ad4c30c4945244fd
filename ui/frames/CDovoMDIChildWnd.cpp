#include "ui/frames/CDovoMDIChildWnd.h"

#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/ribbon/CDovoRibbonBar.h"

BEGIN_MESSAGE_MAP(CDovoMDIChildWnd, CMDIChildWnd)
ON_WM_WINDOWPOSCHANGED()
ON_WM_DESTROY()
ON_WM_MDIACTIVATE()
ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

namespace {

// The client area's tab activation activates the child in turn.
BOOL activatingTab = FALSE;

CDovoMainClientAreaWnd* ClientAreaOf(CMDIChildWnd& child) {
  auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(child.GetMDIFrame());
  return frame != nullptr && frame->m_wndClientArea.GetSafeHwnd() != nullptr ? &frame->m_wndClientArea : nullptr;
}

}  // namespace

void CDovoMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd) {
  if (activatingTab) {
    CMDIChildWnd::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
    return;
  }
  activatingTab = TRUE;
  CMDIChildWnd::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
  CDovoMainClientAreaWnd* clientArea = ClientAreaOf(*this);
  if (bActivate && pActivateWnd != nullptr && clientArea != nullptr) {
    clientArea->ActivateChildTab(pActivateWnd->GetSafeHwnd());
  }
  activatingTab = FALSE;
}

LRESULT CDovoMDIChildWnd::OnSetText(WPARAM, LPARAM) {
  const LRESULT result = Default();
  if (CDovoMainClientAreaWnd* clientArea = ClientAreaOf(*this)) clientArea->UpdateTabs(TRUE);
  return result;
}

// The active child's caption buttons live on the frame's menu bar, or on its
// ribbon's tab row, while it is maximized.
void CDovoMDIChildWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos) {
  CMDIChildWnd::OnWindowPosChanged(lpwndpos);
  auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(GetMDIFrame());
  if (frame == nullptr) return;
  BOOL maximized = FALSE;
  if (frame->MDIGetActive(&maximized) != this) return;
  CDovoMenuBar* bar = frame->m_Impl.m_pMenuBar;
  if (bar != nullptr && bar->GetSafeHwnd() != nullptr) bar->SetMaximizeMode(maximized, this);
  CDovoRibbonBar* ribbon = frame->m_Impl.m_pRibbonBar;
  if (ribbon != nullptr && ribbon->GetSafeHwnd() != nullptr) ribbon->SetMaximizeMode(maximized, this);
}

CString CDovoMDIChildWnd::GetDocumentPath(CObject*& /*object*/) {
  CDocument* document = GetActiveDocument();
  return document != nullptr ? document->GetPathName() : CString();
}
