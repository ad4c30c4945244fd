/*
 * Gives the container's frame a dock manager for the server's bars and keeps the border space they
 * take in step with it. Layout, docking, removal and a drag to a new size lead to
 * AdjustDockingLayout, which has the active server document negotiate with the container. The
 * destructor works on copied handle lists, since destroying a window changes the lists and sibling
 * chains being walked.
 */
#include "ui/frames/CDovoOleCntrFrameWnd.h"

#include <vector>

#include "ui/bars/CDovoBaseControlBar.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"

IMPLEMENT_DYNAMIC(CDovoOleCntrFrameWnd, COleCntrFrameWnd)

BEGIN_MESSAGE_MAP(CDovoOleCntrFrameWnd, COleCntrFrameWnd)
ON_WM_SIZING()
END_MESSAGE_MAP()

CDovoOleCntrFrameWnd::~CDovoOleCntrFrameWnd() {
  std::vector<HWND> miniFrames;
  for (POSITION position = m_dockManager.m_lstMiniFrames.GetHeadPosition(); position != nullptr;) {
    miniFrames.push_back(m_dockManager.m_lstMiniFrames.GetNext(position)->GetSafeHwnd());
  }
  for (HWND miniFrame : miniFrames) {
    if (::IsWindow(miniFrame)) ::DestroyWindow(miniFrame);
  }
  if (m_hWnd != nullptr) {
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
      children.push_back(child);
    }
    for (HWND child : children) {
      // Destroying an earlier child may have destroyed this one or moved it to another parent.
      if (::IsWindow(child) && ::GetParent(child) == m_hWnd) ::DestroyWindow(child);
    }
  }
  // No list may keep a toolbar whose window is gone.
  CList<CDovoToolBar*, CDovoToolBar*>& toolbars = CDovoToolBar::GetAllToolbars();
  for (POSITION position = toolbars.GetHeadPosition(); position != nullptr;) {
    const POSITION current = position;
    // GetNext moves on before the removal, so the loop's position stays valid when the current
    // node goes.
    CDovoToolBar* toolbar = toolbars.GetNext(position);
    if (CWnd::FromHandlePermanent(toolbar->GetSafeHwnd()) == nullptr) toolbars.RemoveAt(current);
  }
}

BOOL CDovoOleCntrFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
  // Runs only when a window is created through this object; a frame attached to an existing handle
  // needs its manager created by whoever attaches it.
  m_dockManager.Create(this);
  return CFrameWnd::PreCreateWindow(cs);
}

void CDovoOleCntrFrameWnd::AdjustDockingLayout(HDWP hdwp) {
  (void)hdwp;
  // Without an in-place frame, or an active server document in it, there is nobody to negotiate
  // for and the call does nothing.
  if (m_pInPlaceFrame == nullptr) return;
  auto* document = dynamic_cast<COleServerDoc*>(m_pInPlaceFrame->GetActiveDocument());
  if (document == nullptr) return;
  document->OnResizeBorder(nullptr, m_pInPlaceFrame->m_lpFrame, TRUE);
}

void CDovoOleCntrFrameWnd::RecalcLayout(BOOL bNotify) {
  // Space is negotiated first because the bars are then laid out in what the container granted.
  AdjustDockingLayout();
  m_dockManager.AdjustDockingLayout(nullptr);
  m_dockManager.RecalcLayout(bNotify);
  if (m_pInPlaceFrame != nullptr) m_pInPlaceFrame->RecalcLayout(bNotify);
}

void CDovoOleCntrFrameWnd::RemoveControlBarFromDockManager(CDovoBaseControlBar* pBar, BOOL bDestroy, BOOL bAdjustLayout,
                                                           BOOL bAutoHide, CDovoBaseControlBar* pBarReplacement) {
  m_dockManager.RemoveControlBarFromDockManager(pBar, bDestroy, bAdjustLayout, bAutoHide, pBarReplacement);
  AdjustDockingLayout();
}

void CDovoOleCntrFrameWnd::DockControlBar(CDovoBaseControlBar* pBar, UINT nDockBarID, LPCRECT lpRect) {
  m_dockManager.DockControlBar(pBar, nDockBarID, lpRect);
  AdjustDockingLayout();
}

void CDovoOleCntrFrameWnd::UpdateServerBars() {
  m_dockManager.SendMessageToMiniFrames(WM_IDLEUPDATECMDUI, 0, 0);
  // The container's window is not ours: its own idle update never reaches the bars.
  for (POSITION position = m_dockManager.m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    CDovoBaseControlBar* bar = m_dockManager.m_lstControlBars.GetNext(position);
    if (bar->GetSafeHwnd() == nullptr) continue;
    bar->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    bar->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, FALSE);
  }
}

void CDovoOleCntrFrameWnd::OnSizing(UINT fwSide, LPRECT pRect) {
  CRect current;
  // Measured before Default, to compare the window's present size with the proposed one.
  GetWindowRect(current);
  Default();
  (void)fwSide;
  if (CRect(pRect).Size() != current.Size()) AdjustDockingLayout();
}
