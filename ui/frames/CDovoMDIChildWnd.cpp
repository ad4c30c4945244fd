#include "ui/frames/CDovoMDIChildWnd.h"

#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/menus/CDovoMenuBar.h"

BEGIN_MESSAGE_MAP(CDovoMDIChildWnd, CMDIChildWnd)
ON_WM_CREATE()
ON_WM_WINDOWPOSCHANGED()
ON_WM_SIZE()
ON_WM_NCACTIVATE()
ON_WM_STYLECHANGED()
ON_WM_DESTROY()
ON_WM_MDIACTIVATE()
ON_MESSAGE(WM_SETTEXT, OnSetText)
ON_MESSAGE(WM_SETICON, OnSetIcon)
END_MESSAGE_MAP()

namespace {

// The client area's tab activation activates the child in turn.
BOOL activatingTab = FALSE;

CDovoMainClientAreaWnd* ClientAreaOf(CMDIChildWnd& child) {
  auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(child.GetMDIFrame());
  return frame != nullptr && frame->m_wndClientArea.GetSafeHwnd() != nullptr ? &frame->m_wndClientArea : nullptr;
}

}  // namespace

int CDovoMDIChildWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1) return -1;
  AddTaskbarTab(nullptr);
  UpdateTaskbarPreview();
  return 0;
}

void CDovoMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd) {
  if (!activatingTab) {
    activatingTab = TRUE;
    CMDIChildWnd::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
    CDovoMainClientAreaWnd* clientArea = ClientAreaOf(*this);
    if (bActivate && pActivateWnd != nullptr && clientArea != nullptr) {
      clientArea->ActivateChildTab(pActivateWnd->GetSafeHwnd());
    }
    if (bActivate && IsTaskbarTabActive() && m_wndTaskbarTab.GetSafeHwnd() != nullptr) {
      UpdateTaskbarPreview();
      auto* deactivated = dynamic_cast<CDovoMDIChildWnd*>(pDeactivateWnd);
      if (deactivated != nullptr && deactivated != this) deactivated->UpdateTaskbarPreview();
      SetTaskbarTabActive();
    }
    activatingTab = FALSE;
  } else {
    CMDIChildWnd::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
  }
  // An ordinary child leaves the frame's thumbnail whole.
  if (bActivate && (!IsTaskbarTabActive() || m_wndTaskbarTab.GetSafeHwnd() == nullptr)) SetTaskbarClipRect(CRect());
}

LRESULT CDovoMDIChildWnd::OnSetText(WPARAM, LPARAM lParam) {
  CDovoMainClientAreaWnd* clientArea = ClientAreaOf(*this);
  // The label the tab got from this child comes back: the title stays.
  if (clientArea != nullptr && clientArea->IsLabellingTabs()) return TRUE;
  const LRESULT result = Default();
  if (clientArea != nullptr) clientArea->UpdateTabs(TRUE);
  if (IsTaskbarTabActive() && m_wndTaskbarTab.GetSafeHwnd() != nullptr && GetTopLevelMDIFrame() != nullptr) {
    const CString text = lParam != 0 ? CString(reinterpret_cast<LPCTSTR>(lParam)) : CString();
    m_wndTaskbarTab.SetWindowText(TaskbarTabTitle(text));
  }
  return result;
}

LRESULT CDovoMDIChildWnd::OnSetIcon(WPARAM, LPARAM) {
  const LRESULT result = Default();
  if (CDovoMainClientAreaWnd* clientArea = ClientAreaOf(*this)) clientArea->UpdateTabs(FALSE);
  return result;
}

void CDovoMDIChildWnd::OnSize(UINT nType, int cx, int cy) {
  if (m_bBeingDestroyed) return;
  UpdateTaskbarPreview();
  CMDIChildWnd::OnSize(nType, cx, cy);
}

BOOL CDovoMDIChildWnd::OnNcActivate(BOOL bActive) {
  const BOOL result = CMDIChildWnd::OnNcActivate(bActive);
  UpdateTaskbarPreview();
  return result;
}

// The taskbar tab follows the tabbed state.
void CDovoMDIChildWnd::OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct) {
  CMDIChildWnd::OnStyleChanged(nStyleType, lpStyleStruct);
  if (nStyleType != GWL_STYLE) return;
  if (IsTaskbarTabActive()) {
    AddTaskbarTab(nullptr);
  } else {
    RemoveTaskbarTab(TRUE);
  }
}

CString CDovoMDIChildWnd::GetTabLabel() {
  CString label;
  GetWindowText(label);
  return label;
}

HICON CDovoMDIChildWnd::GetTabIcon() {
  auto icon = reinterpret_cast<HICON>(SendMessage(WM_GETICON, ICON_SMALL));
  if (icon == nullptr) icon = reinterpret_cast<HICON>(::GetClassLongPtrW(m_hWnd, GCLP_HICONSM));
  return icon;
}

// The active child's caption buttons live on the frame's menu bar while it is
// maximized.
void CDovoMDIChildWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos) {
  CMDIChildWnd::OnWindowPosChanged(lpwndpos);
  auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(GetMDIFrame());
  if (frame == nullptr) return;
  CDovoMenuBar* bar = frame->m_Impl.m_pMenuBar;
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return;
  BOOL maximized = FALSE;
  if (frame->MDIGetActive(&maximized) != this) return;
  bar->SetMaximizeMode(maximized, this);
}

CString CDovoMDIChildWnd::GetDocumentPath(CObject*& /*object*/) {
  CDocument* document = GetActiveDocument();
  return document != nullptr ? document->GetPathName() : CString();
}
