/*
 * Runs the tabbed bar whose tab window is a CDovoOutlookWnd, made in OnCreate and kept in
 * m_pTabWnd, where the other methods reach it through GetUnderlyingWindow. A pane dragged over the
 * bar is judged by CanAcceptBar for its kind and by GetDockingStatus for its position, which in
 * turn relies on GetTabArea. CanFloat decides how strict these are: a bar that may not float takes
 * fewer kinds of pane, but over its whole area.
 */
#include "ui/frames/CDovoOutlookBar.h"

#include "ui/bars/CDovoOutlookBarPane.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/frames/CDovoOutlookBarDockingPane.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/docking/DovoTabbedStyle.h"

IMPLEMENT_SERIAL(CDovoOutlookBar, CDovoBaseTabbedBar, VERSIONABLE_SCHEMA | 2)

BEGIN_MESSAGE_MAP(CDovoOutlookBar, CDovoBaseTabbedBar)
ON_WM_CREATE()
ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CDovoOutlookBar::Create(LPCTSTR caption, CWnd* parent, const RECT& rect, UINT id, DWORD style) {
  m_strBarName = caption != nullptr ? caption : _T("");
  // Panes dropped onto the bar's pages make outlook bars too.
  return CDovoDockingControlBar::Create(caption, parent, rect, FALSE, id, style, kDovoTabbedStyleOutlook, 0);
}

int CDovoOutlookBar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDovoBaseTabbedBar::OnCreate(lpCreateStruct) == -1) return -1;
  auto* pages = new CDovoOutlookWnd;
  pages->EnableWrapping(TRUE);
  pages->SetDockingBarWrapperRTC(RUNTIME_CLASS(CDovoOutlookBarDockingPane));
  if (!pages->Create(CRect(0, 0, lpCreateStruct->cx, lpCreateStruct->cy), this, kOutlookWndId)) {
    delete pages;
    return -1;
  }
  // Set only once the window exists, so a failed creation leaves no pointer to the deleted object
  // behind.
  m_pTabWnd = pages;
  // A floating bar's only page needs no button to pick it.
  if (CanFloat()) pages->HideSingleTab(TRUE);
  return 0;
}

void CDovoOutlookBar::GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const {
  rectTabAreaTop.SetRectEmpty();
  rectTabAreaBottom.SetRectEmpty();
  if (GetSafeHwnd() == nullptr) return;
  CDovoOutlookWnd* pages = GetUnderlyingWindow();
  if (!CanFloat() || pages == nullptr || pages->GetSafeHwnd() == nullptr) {
    // The whole client area counts as the top area here, and the bottom one stays empty.
    GetClientRect(rectTabAreaTop);
    ClientToScreen(rectTabAreaTop);
    return;
  }
  pages->GetTabArea(rectTabAreaTop, rectTabAreaBottom);
  pages->ClientToScreen(rectTabAreaTop);
  pages->ClientToScreen(rectTabAreaBottom);
}

BOOL CDovoOutlookBar::FloatTab(CWnd* pBar, int nTabID, int dockMethod, BOOL bHide) {
  CDovoOutlookWnd* pages = GetUnderlyingWindow();
  if (pages == nullptr || pages->GetTabsNum() < 2) return FALSE;
  return CDovoBaseTabbedBar::FloatTab(pBar, nTabID, dockMethod, bHide);
}

void CDovoOutlookBar::OnPaint() {
  CPaintDC paintDC(this);
  // Declared after paintDC and so destroyed before it, while the paint DC is still there to draw
  // to.
  CDovoMemDC memDC(paintDC, this);
  CRect client;
  GetClientRect(client);
  CDovoVisualManager::GetInstance()->OnFillBarBackground(&memDC.GetDrawDC(), this, client, client);
}

BOOL CDovoOutlookBar::CanAcceptBar(const CDovoBaseControlBar* bar) const {
  if (bar == nullptr || m_bNavigationPaneMode) return FALSE;
  if (CanFloat()) return CDovoBaseTabbedBar::CanAcceptBar(bar);
  return dynamic_cast<const CDovoOutlookBarDockingPane*>(bar) != nullptr ||
         dynamic_cast<const CDovoOutlookBarPane*>(bar) != nullptr ||
         dynamic_cast<const CDovoOutlookBar*>(bar) != nullptr;
}

DovoDockingStatus CDovoOutlookBar::GetDockingStatus(CPoint point, int sensitivity) {
  CDovoOutlookWnd* pages = GetUnderlyingWindow();
  if (pages == nullptr || pages->GetSafeHwnd() == nullptr) return kDockingStatusNone;
  // With no page button to aim at, the point is not checked at all.
  if (pages->GetTabsNum() == 0 || pages->GetVisibleTabsNum() == 0) return kDockingStatusTab;
  CRect top;
  CRect bottom;
  GetTabArea(top, bottom);
  // The areas grow towards the page: with a sensitivity of 10, a top area ending at y 40 takes
  // points down to y 49.
  if (!top.IsRectEmpty()) top.bottom += sensitivity;
  if (!bottom.IsRectEmpty()) bottom.top -= sensitivity;
  if (top.PtInRect(point) || bottom.PtInRect(point)) return kDockingStatusTab;
  const DovoDockingStatus status = CDovoBaseTabbedBar::GetDockingStatus(point, sensitivity);
  return status == kDockingStatusBeside && !CanFloat() ? kDockingStatusNone : status;
}
