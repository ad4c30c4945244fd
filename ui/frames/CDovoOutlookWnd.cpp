#include "ui/frames/CDovoOutlookWnd.h"

#include "ui/bars/CDovoOutlookBarPane.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/frames/CDovoTabInfo.h"
#include "ui/looks/core/CDovoVisualManager.h"

BEGIN_MESSAGE_MAP(CDovoOutlookWnd, CDovoBaseTabWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CDovoOutlookWnd::CDovoOutlookWnd() {
  m_bActivateOnMouseUp = TRUE;
  m_bTabsSwapByDrag = FALSE;
}

BOOL CDovoOutlookWnd::Create(const RECT& rect, CWnd* parent, UINT id) {
  const LPCTSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW));
  if (!CWnd::Create(windowClass, _T(""), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, rect, parent, id)) {
    return FALSE;
  }
  CalcTabsHeight();
  return TRUE;
}

void CDovoOutlookWnd::RecalcLayout() {
  if (GetSafeHwnd() == nullptr || m_nTabsHeight == 0) return;
  CRect client;
  GetClientRect(client);
  if (m_borderLine) client.DeflateRect(1, 1);
  m_rectWnd = client;
  if (AreButtonsShown()) {
    m_rectWnd.DeflateRect(0, 1);
    LayOutButtons(client);
  } else {
    for (int i = 0; i < GetTabsNum(); i++) m_arTabs[i]->m_rect.SetRectEmpty();
  }
  // Only the shown page is sized: a page sized while hidden would lay out
  // its buttons for nothing.
  CWnd* active = GetActiveWnd();
  if (active != nullptr && active->GetSafeHwnd() != nullptr) {
    PlacePage(m_iActiveTab, m_rectWnd, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }
  // With no page left to show the window goes; a page shown again brings it back.
  if (GetVisibleTabsNum() == 0) {
    ShowWindow(SW_HIDE);
    return;
  }
  if (!IsWindowVisible()) ShowWindow(SW_SHOWNA);
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_FRAME);
}

void CDovoOutlookWnd::LayOutButtons(const CRect& client) {
  // The buttons up to the active page's stack at the top, the rest at the
  // bottom, the page between them.
  const int height = m_nTabsHeight;
  int y = client.top;
  for (int i = 0; i < GetTabsNum(); i++) {
    CDovoTabInfo* tab = m_arTabs[i];
    if (!tab->m_bVisible) {
      tab->m_rect.SetRectEmpty();
      continue;
    }
    tab->m_rect = CRect(client.left, y, client.right + 1, y + height);
    if (i != m_iActiveTab) {
      y += height;
      continue;
    }
    m_rectWnd.top = y + height;
    y = client.bottom - height * VisibleTabsAfter(i) + 1;
    m_rectWnd.bottom = y - 1;
  }
}

int CDovoOutlookWnd::VisibleTabsAfter(int iTab) const {
  int count = 0;
  for (int i = iTab + 1; i < GetTabsNum(); i++) count += m_arTabs[i]->m_bVisible ? 1 : 0;
  return count;
}

void CDovoOutlookWnd::PlacePage(int iTab, const CRect& area, UINT flags) {
  // A page told that its size comes from here only moves its buttons;
  // a wrapped page is sized by its wrapper meanwhile.
  const CWnd& page = *m_arTabs[iTab]->m_pWnd;
  auto* pane = dynamic_cast<CDovoOutlookBarPane*>(GetTabWndUnwrapped(iTab));
  if (pane != nullptr) {
    pane->m_nPageWidth = area.Width();
    pane->m_bSizedByOutlookWnd = TRUE;
  }
  ::SetWindowPos(page.GetSafeHwnd(), nullptr, area.left, area.top, area.Width(), area.Height(), flags);
  if (pane != nullptr) pane->m_bSizedByOutlookWnd = FALSE;
}

void CDovoOutlookWnd::GetWndArea(CRect& rect) const { rect = m_rectWnd; }

void CDovoOutlookWnd::GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const {
  rectTabAreaTop.SetRectEmpty();
  rectTabAreaBottom.SetRectEmpty();
  for (int i = 0; i < GetTabsNum(); i++) {
    const CRect& button = m_arTabs[i]->m_rect;
    if (button.IsRectEmpty()) continue;
    if (rectTabAreaBottom.IsRectEmpty() && (rectTabAreaTop.IsRectEmpty() || button.top == rectTabAreaTop.bottom)) {
      rectTabAreaTop.UnionRect(rectTabAreaTop, button);
    } else {
      rectTabAreaBottom.UnionRect(rectTabAreaBottom, button);
    }
  }
}

BOOL CDovoOutlookWnd::IsPtInTabArea(CPoint point) const {
  CRect top;
  CRect bottom;
  GetTabArea(top, bottom);
  return top.PtInRect(point) || bottom.PtInRect(point);
}

void CDovoOutlookWnd::OnPaint() {
  CPaintDC paintDC(this);
  CDovoMemDC memDC(paintDC, this);
  CDC& dc = memDC.GetDrawDC();
  CRect client;
  GetClientRect(client);
  dc.FillRect(client, &dovoGlobalData.m_brushBarFace);
  if (m_borderLine) {
    CRect frame;
    GetWndArea(frame);
    frame.InflateRect(1, 1);
    CBrush shadow(dovoGlobalData.m_colorBarShadow);
    dc.FrameRect(frame, &shadow);
  }
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  CFont* oldFont = dc.SelectObject(&dovoGlobalData.m_fontMain);
  dc.SetBkMode(TRANSPARENT);
  for (int i = 0; i < GetTabsNum(); i++) {
    CRect button = m_arTabs[i]->m_rect;
    if (button.IsRectEmpty()) continue;
    COLORREF text = dovoGlobalData.m_colorBarText;
    look->OnFillOutlookPageButton(&dc, button, FALSE, i == m_iActiveTab, text);
    look->OnDrawOutlookPageButtonBorder(&dc, button, FALSE, i == m_iActiveTab);
    dc.SetTextColor(text);
    dc.DrawText(m_arTabs[i]->m_strText, button, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  }
  dc.SelectObject(oldFont);
}

BOOL CDovoOutlookWnd::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

void CDovoOutlookWnd::OnSize(UINT nType, int cx, int cy) {
  CDovoBaseTabWnd::OnSize(nType, cx, cy);
  RecalcLayout();
}

void CDovoOutlookWnd::OnLButtonDown(UINT nFlags, CPoint point) {
  CDovoBaseTabWnd::OnLButtonDown(nFlags, point);
  if (m_iPressed < 0 || m_iPressed != GetTabFromPoint(point) || !IsTabDetachable(m_iPressed)) return;
  // The held page floats once the mouse leaves the buttons.
  m_bReadyToDetach = TRUE;
  SetCapture();
  ::GetCursorPos(&m_ptHot);
}
