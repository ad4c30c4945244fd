/*
 * Lays out the bars docked in an MDI child and the content they surround. The dock manager moves
 * the bars first, and the content is then placed from its m_rectClientAreaBounds, so that order
 * must hold. RecalcLayout picks the placement for the ordinary, print preview and in-place active
 * states, while AdjustDockingLayout runs the ordinary placement alone.
 */
#include <afxext.h>
#include <afxole.h>
#include <afxpriv.h>

#include "ui/bars/CDovoBaseControlBar.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/CDovoPrintPreviewView.h"

BOOL CDovoMDIChildWnd::AddControlBar(CDovoBaseControlBar* pBar, BOOL bTail) {
  return m_dockManager.AddControlBar(pBar, bTail);
}

void CDovoMDIChildWnd::DockControlBar(CDovoBaseControlBar* pBar, UINT nDockBarID, LPCRECT /*lpRect*/) {
  if (pBar == nullptr) return;
  // Only the float bit is cleared, and before the test below, so a bar with DOVO_CBRS_RESIZE still
  // docks after losing it.
  if (pBar->CanFloat() && !m_bBarsFloatOutside) pBar->SetBehaviourStyle(pBar->GetBehaviourStyle() & ~DOVO_CBRS_FLOAT);
  // A bar held in the child is docked at its side's own place.
  if ((pBar->GetBehaviourStyle() & DOVO_CBRS_RESIZE) != 0 || pBar->CanFloat()) {
    pBar->SetEnabledAlignment(CBRS_ALIGN_ANY);
    m_dockManager.DockControlBar(pBar, nDockBarID, nullptr);
    return;
  }
  AddControlBar(pBar, TRUE);
}

void CDovoMDIChildWnd::AdjustDockingLayout(HDWP hdwp) {
  // While the dock manager is in a layout, the content stays put as well.
  if (m_dockManager.m_bAdjustingLayout) return;
  m_dockManager.AdjustDockingLayout(hdwp);
  AdjustClientArea();
}

void CDovoMDIChildWnd::RecalcLayout(BOOL bNotify) {
  // Minimized, the bars keep the places they have for the restored child.
  if (m_bInRecalcLayout || m_bIsMinimized) return;
  // Placing windows can send size messages that lead back here. Each path below must reach the
  // reset at the end, or every later call would return at once.
  m_bInRecalcLayout = TRUE;
  const BOOL preview = m_dockManager.IsPrintPreviewValid();
  CView* view = GetActiveView();
  if (!preview && m_pNotifyHook == nullptr) {
    m_dockManager.RecalcLayout(bNotify);
    AdjustClientArea();
  } else if (preview && view != nullptr && view->IsKindOf(RUNTIME_CLASS(CDovoPrintPreviewView))) {
    m_dockManager.RecalcLayout(bNotify);
    const CRect& area = m_dockManager.m_rectClientAreaBounds;
    view->SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  } else if (GetParentFrame() != nullptr && GetParentFrame()->GetActiveFrame() == this && m_bActive) {
    // The item's tools claim their border space before the pane is sized.
    if (bNotify) RecalcInPlaceItemLayout();
    PlaceSetAsidePane();
  } else {
    AdjustClientArea();
  }
  m_bInRecalcLayout = FALSE;
}

void CDovoMDIChildWnd::RecalcInPlaceItemLayout() {
  CView* view = GetActiveView();
  CDocument* document = view != nullptr ? view->GetDocument() : nullptr;
  if (document == nullptr || !document->IsKindOf(RUNTIME_CLASS(COleDocument))) return;
  COleClientItem* item = static_cast<COleDocument*>(document)->GetInPlaceActiveItem(view);
  if (item != nullptr && item->m_pInPlaceFrame != nullptr) item->m_pInPlaceFrame->OnRecalcLayout();
}

void CDovoMDIChildWnd::PlaceSetAsidePane() {
  CView* view = GetActiveView();
  CFrameWnd* viewFrame = view != nullptr ? view->GetParentFrame() : this;
  CRect client;
  viewFrame->GetClientRect(client);
  CWnd* pane = nullptr;
  if (m_dockManager.IsPrintPreviewValid()) {
    pane = GetDlgItem(AFX_IDW_PANE_SAVE);
  } else {
    CWnd* first = GetDlgItem(AFX_IDW_PANE_FIRST);
    // A view inside a splitter is one of its panes, so the splitter is sized as a whole.
    pane = first != nullptr && first->IsKindOf(RUNTIME_CLASS(CSplitterWnd)) ? first : view;
  }
  if (pane == nullptr) return;
  pane->SetWindowPos(nullptr, 0, 0, client.Width(), client.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDovoMDIChildWnd::AdjustClientArea() {
  CWnd* content = nullptr;
  // The hosted pane counts only while it is tabbed and still this window's child; otherwise the
  // first pane is placed.
  if (m_pHostedBar != nullptr && m_pHostedBar->GetSafeHwnd() != nullptr && m_pHostedBar->IsMDITabbed() &&
      m_pHostedBar->GetParent() == this) {
    content = m_pHostedBar;
  } else {
    content = GetDlgItem(AFX_IDW_PANE_FIRST);
  }
  if (content == nullptr) return;
  DWORD clipping = WS_CLIPSIBLINGS;
  // A splitter and a form lay out and paint their own children.
  if (!content->IsKindOf(RUNTIME_CLASS(CSplitterWnd)) && !content->IsKindOf(RUNTIME_CLASS(CFormView))) {
    clipping |= WS_CLIPCHILDREN;
  }
  content->ModifyStyle(0, clipping);
  if (m_bSkipPanePlacement) return;
  // m_rectBorder holds widths, not a position: bounds (0, 25, 400, 300) with borders of 2 give (2,
  // 27, 398, 298), a size of 396 by 271.
  CRect rect = m_dockManager.m_rectClientAreaBounds;
  rect.left += m_rectBorder.left;
  rect.top += m_rectBorder.top;
  rect.right -= m_rectBorder.right;
  rect.bottom -= m_rectBorder.bottom;
  content->SetWindowPos(&wndBottom, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE);
}

void CDovoMDIChildWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) {
  if (auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(AfxGetMainWnd())) {
    // OnMDIActivate compares this pointer with the child losing activation to close its preview.
    frame->m_pPrintPreviewChild = bPreview ? this : nullptr;
  }
  SetBarsPreviewMode(bPreview, pState);
  AdjustDockingLayout(nullptr);
  RecalcLayout(TRUE);
}

void CDovoMDIChildWnd::OnSizing(UINT fwSide, LPRECT pRect) {
  CMDIChildWnd::OnSizing(fwSide, pRect);
  CRect window;
  GetWindowRect(window);
  // pRect is the proposed rectangle and the window still has its old one, so a drag step that
  // leaves the size equal costs no layout.
  if (CRect(pRect).Size() != window.Size()) AdjustDockingLayout(nullptr);
}

LRESULT CDovoMDIChildWnd::OnIdleUpdateCmdUI(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  m_dockManager.SendMessageToMiniFrames(WM_IDLEUPDATECMDUI);
  return 0;
}

void CDovoMDIChildWnd::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
  CDovoMDIFrameWnd* frame = GetTopLevelMDIFrame();
  if (frame != nullptr && frame->m_Impl.IsFullScreen() && !frame->GetMDIClientMode(nullptr)) {
    // The base class is skipped here, so its handling cannot alter the limits filled in.
    frame->m_Impl.m_FullScreen.FillMinMaxInfo(lpMMI);
    return;
  }
  CMDIChildWnd::OnGetMinMaxInfo(lpMMI);
}
