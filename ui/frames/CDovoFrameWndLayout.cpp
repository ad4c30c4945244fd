/*
 * Places the bars and the view, and keeps the frame's menu and title in step with what is shown.
 * RecalcLayout is the full pass and hands over to LayOutBarsAndPane; AdjustDockingLayout is the
 * lighter one used while the border is dragged. Both lead to AdjustClientArea, which fits the view
 * into the area the dock manager leaves. m_bInRecalcLayout and the dock manager's
 * m_bAdjustingLayout stop the passes from nesting.
 */
#include <afxext.h>

#include "ui/bars/CDovoToolBar.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoPrintPreviewView.h"
#include "ui/frames/InPlaceActiveItem.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/ribbon/CDovoRibbonBar.h"

namespace {

BOOL IsShown(const CWnd* bar) { return bar != nullptr && bar->GetSafeHwnd() != nullptr && bar->IsWindowVisible(); }

}  // namespace

void CDovoFrameWnd::RecalcLayout(BOOL bNotify) {
  if (m_bInRecalcLayout) return;
  const BOOL wasInPlace = m_Impl.m_bIsOleInPlaceActive;
  COleClientItem* item = FindInPlaceActiveItem(*this);
  m_Impl.m_bIsOleInPlaceActive = HasInPlaceUserInterface(item);
  // Taken only on the change to in-place activity. Later layouts with the item still active must
  // not overwrite it, as the caption may have been changed by then.
  if (m_Impl.m_bIsOleInPlaceActive && !wasInPlace) m_Impl.m_bCaptionBeforeInPlace = (GetStyle() & WS_CAPTION) != 0;
  // Minimized, the bars keep the places they have for the restored frame.
  if (!m_bIsMinimized) LayOutBarsAndPane(bNotify, item);
  if (m_Impl.m_bIsOleInPlaceActive != wasInPlace) {
    ApplyInPlaceCaption(*this, m_Impl.m_bIsOleInPlaceActive, m_Impl.m_bCaptionBeforeInPlace);
  }
}

// Four cases, tested in order: the ordinary layout, the library's preview view, an item active in
// place that is to be notified, and MFC's own layout for what remains.
void CDovoFrameWnd::LayOutBarsAndPane(BOOL bNotify, COleClientItem* item) {
  const BOOL preview = m_dockManager.IsPrintPreviewValid();
  if (!preview && m_pNotifyHook == nullptr) {
    m_bInRecalcLayout = TRUE;
    m_dockManager.RecalcLayout(bNotify);
    AdjustClientArea();
    m_bInRecalcLayout = FALSE;
    return;
  }
  CView* view = GetActiveView();
  if (preview && view != nullptr && view->IsKindOf(RUNTIME_CLASS(CDovoPrintPreviewView))) {
    PlacePrintPreviewView(*view, bNotify);
    return;
  }
  if (bNotify && m_pNotifyHook != nullptr) {
    // The item's tools take their border first; the view gets the rest.
    m_bInRecalcLayout = TRUE;
    if (item != nullptr && item->m_pInPlaceFrame != nullptr) item->m_pInPlaceFrame->OnRecalcLayout();
    AdjustClientArea();
    m_bInRecalcLayout = FALSE;
    return;
  }
  // m_bInRecalcLayout stays clear here: the base tests and sets it itself, and would return at
  // once if it were set.
  CFrameWnd::RecalcLayout(bNotify);
  AdjustClientArea();
}

void CDovoFrameWnd::AdjustDockingLayout(HDWP hdwp) {
  if (m_dockManager.m_bAdjustingLayout) return;
  m_dockManager.AdjustDockingLayout(hdwp);
  AdjustClientArea();
  // With a notify hook present the in-place item has to place its tools again, which only the full
  // layout asks of it.
  if (m_pNotifyHook != nullptr) RecalcLayout(TRUE);
}

void CDovoFrameWnd::AdjustClientArea() {
  CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST);
  if (pane == nullptr) return;
  // m_rectBorder holds widths, not coordinates. Bounds of (0, 60, 800, 580) with a top border of
  // 26 give the pane (0, 86, 800, 580).
  CRect rect = m_dockManager.m_rectClientAreaBounds;
  rect.left += m_rectBorder.left;
  rect.top += m_rectBorder.top;
  rect.right -= m_rectBorder.right;
  rect.bottom -= m_rectBorder.bottom;
  // Type 0 is CWnd::adjustBorder: the rectangle grows by the pane's border, while a client edge
  // stays inside it.
  pane->CalcWindowRect(rect, 0);
  DWORD clipping = WS_CLIPSIBLINGS;
  // A splitter and a form lay out and paint their own children.
  if (!pane->IsKindOf(RUNTIME_CLASS(CSplitterWnd)) && !pane->IsKindOf(RUNTIME_CLASS(CFormView))) {
    clipping |= WS_CLIPCHILDREN;
  }
  pane->ModifyStyle(0, clipping);
  pane->SetWindowPos(&wndBottom, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE);
}

BOOL CDovoFrameWnd::NegotiateBorderSpace(UINT nBorderCmd, LPRECT lpRectBorder) {
  switch (nBorderCmd) {
    case borderGet:
      // The base's rectangle is replaced by the dock manager's area on the next line.
      CFrameWnd::NegotiateBorderSpace(nBorderCmd, lpRectBorder);
      *lpRectBorder = m_dockManager.m_rectClientAreaBounds;
      return TRUE;
    case borderSet:
      return CFrameWnd::NegotiateBorderSpace(nBorderCmd, lpRectBorder);
    // A borderRequest ends here too, so any space asked for is granted.
    default:
      return TRUE;
  }
}

void CDovoFrameWnd::OnSize(UINT nType, int cx, int cy) {
  m_bIsMinimized = nType == SIZE_MINIMIZED;
  m_dockManager.ShowFloatingWindows(!m_bIsMinimized);
  // Leaving the maximized state counts as well: SIZE_RESTORED after SIZE_MAXIMIZED takes this
  // branch once, then m_bWasMaximized is cleared and later drags take the short path.
  if (m_bIsMinimized || nType == SIZE_MAXIMIZED || m_bWasMaximized) {
    // The whole layout: the base runs RecalcLayout unless minimized.
    CFrameWnd::OnSize(nType, cx, cy);
    m_bWasMaximized = nType == SIZE_MAXIMIZED;
    return;
  }
  // An ordinary border drag only moves the docked bars and the view.
  m_dockManager.m_bSizingFrame = TRUE;
  // CWnd's handler, not CFrameWnd's, which would run the full RecalcLayout at every step of the
  // drag.
  CWnd::OnSize(nType, cx, cy);
  AdjustDockingLayout(nullptr);
  m_dockManager.m_bSizingFrame = FALSE;
}

void CDovoFrameWnd::OnSizing(UINT fwSide, LPRECT pRect) {
  CFrameWnd::OnSizing(fwSide, pRect);
  AdjustDockingLayout(nullptr);
}

void CDovoFrameWnd::OnExitSizeMove() {
  RecalcLayout(TRUE);
  m_dockManager.StoreBarRects();
}

void CDovoFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt) {
  CFrameWnd::OnUpdateFrameMenu(hMenuAlt);
  if (!IsShown(m_Impl.m_pMenuBar) && !IsShown(m_Impl.m_pRibbonBar)) return;
  // An item active in place shows its own menu in the frame's menu bar.
  COleClientItem* item = FindInPlaceActiveItem(*this);
  if (item != nullptr && item->GetInPlaceWindow() != nullptr) {
    SetMenu(CMenu::FromHandle(hMenuAlt));
  } else {
    // The base may just have installed a menu; it is taken off again because the menu bar or
    // ribbon stands in for it.
    SetMenu(nullptr);
  }
}

void CDovoFrameWnd::DelayUpdateFrameMenu(HMENU hMenuAlt) {
  OnUpdateFrameMenu(hMenuAlt);
  CFrameWnd::DelayUpdateFrameMenu(hMenuAlt);
}

void CDovoFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
  const CDovoRibbonBar* ribbon = m_Impl.m_pRibbonBar;
  const BOOL ribbonDrawsCaption = IsShown(ribbon) && ribbon->IsReplaceFrameCaption();
  if (!m_Impl.UsesOwnerDrawnCaption() || !IsWindowVisible() || ribbonDrawsCaption) {
    CFrameWnd::OnUpdateFrameTitle(bAddToTitle);
    return;
  }
  // The titles are compared so that an update that changes nothing does not repaint the caption.
  CString before;
  GetWindowText(before);
  CFrameWnd::OnUpdateFrameTitle(bAddToTitle);
  CString after;
  GetWindowText(after);
  // The system paints no caption the look draws.
  if (after != before) SendMessage(WM_NCPAINT);
}
