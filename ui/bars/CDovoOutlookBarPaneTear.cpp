#include "ui/bars/CDovoOutlookBarPane.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/frames/CDovoOutlookBar.h"

namespace {

// The visible outlook bar among the window's descendants that holds the
// screen point; the first in child order.
CDovoOutlookBar* OutlookBarAt(HWND root, CPoint point) {
  for (HWND child = ::GetWindow(root, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (!::IsWindowVisible(child)) continue;
    CRect rect;
    ::GetWindowRect(child, rect);
    if (!rect.PtInRect(point)) continue;
    if (auto* bar = dynamic_cast<CDovoOutlookBar*>(CWnd::FromHandlePermanent(child))) return bar;
    if (CDovoOutlookBar* inner = OutlookBarAt(child, point)) return inner;
  }
  return nullptr;
}

}  // namespace

BOOL CDovoOutlookBarPane::IsPointOnDockSite(CPoint point, CDovoOutlookBar*& target) const {
  // A floating page looks under its own frame, in the frame it floats over.
  const CWnd* site = GetDockSite();
  target = site != nullptr ? OutlookBarAt(site->GetSafeHwnd(), point) : nullptr;
  return target != nullptr;
}

BOOL CDovoOutlookBarPane::OnBeforeFloat(CRect& /*rect*/, int dockMethod) {
  if (dockMethod != DM_MOUSE) return TRUE;
  CWnd* parent = GetParent();
  if (parent == nullptr) return TRUE;
  CRect parentRect;
  parent->GetWindowRect(parentRect);
  CPoint cursor;
  ::GetCursorPos(&cursor);
  // Within its own bar the drag only moves the page about.
  if (parentRect.PtInRect(cursor)) return FALSE;
  CWnd* outlookBar = dynamic_cast<CDovoOutlookBar*>(parent) != nullptr ? parent : parent->GetParent();
  m_hwndSourceBar = outlookBar != nullptr ? outlookBar->GetSafeHwnd() : nullptr;
  return TRUE;
}

BOOL CDovoOutlookBarPane::DockControlBar(CDovoOutlookBar* target, int dockMethod) {
  CDovoOutlookBar* bar = nullptr;
  if (dockMethod == DM_MOUSE) {
    bar = target;
  } else if (dockMethod == DM_DBL_CLICK && ::IsWindow(m_hwndSourceBar)) {
    bar = dynamic_cast<CDovoOutlookBar*>(CWnd::FromHandlePermanent(m_hwndSourceBar));
  }
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return FALSE;
  if (CDovoMiniFrameWnd* miniFrame = GetParentMiniFrame()) miniFrame->RemoveControlBar(this, FALSE);
  // Floating made the bar a horizontal one; a page is a column again.
  SetBarStyle(GetBarStyle() & ~CBRS_FLOATING);
  if ((GetCurrentAlignment() & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) == 0) SetBarAlignment(CBRS_ALIGN_LEFT);
  return bar->AddTab(this, TRUE, TRUE, TRUE);
}

BOOL CDovoOutlookBarPane::NeedsStateChange(int /*sensitivity*/, CDovoDockBar*& dockBar) {
  dockBar = nullptr;
  if (GetParentMiniFrame() == nullptr) return FALSE;
  CPoint cursor;
  ::GetCursorPos(&cursor);
  CDovoOutlookBar* target = nullptr;
  if (IsPointOnDockSite(cursor, target)) DockControlBar(target, DM_MOUSE);
  return FALSE;
}

BOOL CDovoOutlookBarPane::DockToBar(CDovoDockBar* dockBar, LPCRECT rect, int dockMethod) {
  if (dockMethod == DM_DBL_CLICK && m_hwndSourceBar != nullptr) return DockControlBar(nullptr, dockMethod);
  return CDovoToolBar::DockToBar(dockBar, rect, dockMethod);
}

void CDovoOutlookBarPane::RemoveFromDockBar() {
  if (auto* outlook = dynamic_cast<CDovoOutlookWnd*>(GetParent())) outlook->RemoveTab(outlook->GetTabFromHwnd(m_hWnd));
  CDovoToolBar::RemoveFromDockBar();
}
