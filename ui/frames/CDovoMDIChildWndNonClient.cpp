#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/looks/core/CDovoVisualManager.h"

BOOL CDovoMDIChildWnd::LookDrawsNonClient() const { return !InTabGroups() && !IsZoomed(); }

void CDovoMDIChildWnd::UpdateWindowRegion(const WINDOWPOS& position) {
  if (GetTopLevelMDIFrame() != nullptr && !InTabGroups()) {
    m_Impl.UpdateFrameRegion(position);
    return;
  }
  // A tab group draws the child's frame the system's way: no region of the look.
  if (m_Impl.m_bWindowRegionSet) {
    m_Impl.m_bWindowRegionSet = FALSE;
    SetWindowRgn(nullptr, TRUE);
  }
}

void CDovoMDIChildWnd::OnNcPaint() {
  if (LookDrawsNonClient() && CDovoVisualManager::GetInstance()->IsOwnerDrawCaption() && m_Impl.PaintNonClient()) {
    return;
  }
  Default();
}

BOOL CDovoMDIChildWnd::OnNcActivate(BOOL bActive) {
  BOOL result = FALSE;
  if (m_Impl.NonClientActivated(bActive)) {
    // The system would paint its own caption over the look's.
    SetRedraw(FALSE);
    result = CMDIChildWnd::OnNcActivate(bActive);
    SetRedraw(TRUE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME | RDW_ALLCHILDREN);
  } else {
    result = CMDIChildWnd::OnNcActivate(bActive);
  }
  UpdateTaskbarPreview();
  return result;
}

void CDovoMDIChildWnd::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp) {
  // Without a border the system keeps no caption row: the look's caption needs one.
  if (LookDrawsNonClient() && CDovoVisualManager::GetInstance()->IsOwnerDrawCaption() &&
      (GetStyle() & WS_BORDER) == 0) {
    lpncsp->rgrc[0].top += ::GetSystemMetrics(SM_CYCAPTION);
  }
  CMDIChildWnd::OnNcCalcSize(bCalcValidRects, lpncsp);
}

LRESULT CDovoMDIChildWnd::OnNcHitTest(CPoint point) {
  const UINT hit = m_Impl.OnNcHitTest(point);
  return hit != 0 ? hit : CMDIChildWnd::OnNcHitTest(point);
}

void CDovoMDIChildWnd::OnNcMouseMove(UINT nHitTest, CPoint point) {
  m_Impl.NcMouseMoved(point);
  CMDIChildWnd::OnNcMouseMove(nHitTest, point);
}

void CDovoMDIChildWnd::OnLButtonDown(UINT nFlags, CPoint point) {
  m_Impl.CaptionButtonPressed();
  CMDIChildWnd::OnLButtonDown(nFlags, point);
}

void CDovoMDIChildWnd::OnLButtonUp(UINT nFlags, CPoint point) {
  m_Impl.CaptionButtonReleased();
  CMDIChildWnd::OnLButtonUp(nFlags, point);
}

void CDovoMDIChildWnd::OnMouseMove(UINT nFlags, CPoint point) {
  m_Impl.ClientMouseMoved(point);
  CMDIChildWnd::OnMouseMove(nFlags, point);
}

// A pane shown as the document offers its own docking menu on the caption.
void CDovoMDIChildWnd::OnNcRButtonUp(UINT nHitTest, CPoint point) {
  if (nHitTest == HTCAPTION && m_pHostedBar != nullptr && m_pHostedBar->GetSafeHwnd() != nullptr && !IsZoomed()) {
    m_pHostedBar->OnShowControlBarMenu(this, point);
    return;
  }
  CMDIChildWnd::OnNcRButtonUp(nHitTest, point);
}

// The content covers the whole client area.
BOOL CDovoMDIChildWnd::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

void CDovoMDIChildWnd::OnShowWindow(BOOL bShow, UINT nStatus) {
  CMDIChildWnd::OnShowWindow(bShow, nStatus);
  const BOOL bare = (GetStyle() & WS_BORDER) == 0 && GetActiveDocument() == nullptr;
  if (!bShow || !LookDrawsNonClient() || !CDovoVisualManager::GetInstance()->IsOwnerDrawCaption() || !bare) return;
  // A size change makes the system ask for the caption row the look adds.
  CRect window;
  GetWindowRect(window);
  const UINT flags = SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE;
  SetWindowPos(nullptr, 0, 0, window.Width() + 1, window.Height(), flags);
  SetWindowPos(nullptr, 0, 0, window.Width(), window.Height(), flags);
}

void CDovoMDIChildWnd::OnSysCommand(UINT nID, LPARAM lParam) {
  // Alt+Space opens no system menu the child does not show.
  if ((nID & 0xFFF0) == SC_KEYMENU && ((GetStyle() & WS_SYSMENU) == 0 || GetSystemMenu(FALSE) == nullptr)) return;
  CMDIChildWnd::OnSysCommand(nID, lParam);
}

LRESULT CDovoMDIChildWnd::OnChangeVisualManager(WPARAM wParam, LPARAM lParam) {
  CDovoMDIFrameWnd* frame = GetTopLevelMDIFrame();
  if (frame != nullptr && !InTabGroups()) {
    m_Impl.ApplyVisualManager();
    CDovoVisualManager* look = CDovoVisualManager::GetInstance();
    if (m_Impl.UsesOwnerDrawnCaption() && !look->IsDwmCompositionEnabled()) {
      look->OnNcActivate(this, frame->MDIGetActive() == this);
    }
  }
  if (CView* view = GetActiveView()) view->SendMessage(DOVO_WM_CHANGEVISUALMANAGER, wParam, lParam);
  return 0;
}
