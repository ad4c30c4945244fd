#include "ui/frames/CDovoOutlookBar.h"

#include "ui/frames/CDovoOutlookBarDockingPane.h"
#include "ui/docking/DovoTabbedStyle.h"

IMPLEMENT_SERIAL(CDovoOutlookBar, CDovoBaseTabbedBar, VERSIONABLE_SCHEMA | 2)

BEGIN_MESSAGE_MAP(CDovoOutlookBar, CDovoBaseTabbedBar)
ON_WM_CREATE()
END_MESSAGE_MAP()

BOOL CDovoOutlookBar::Create(LPCTSTR caption, CWnd* parent, const RECT& rect, UINT id, DWORD style) {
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
  m_pTabWnd = pages;
  return 0;
}

void CDovoOutlookBar::GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const {
  rectTabAreaTop.SetRectEmpty();
  rectTabAreaBottom.SetRectEmpty();
  if (GetSafeHwnd() == nullptr) return;
  CDovoOutlookWnd* pages = GetUnderlyingWindow();
  if (!CanFloat() || pages == nullptr || pages->GetSafeHwnd() == nullptr) {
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
