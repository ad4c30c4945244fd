#include "ui/frames/CDovoOutlookWnd.h"

#include "ui/bars/CDovoOutlookBarPane.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/looks/core/CDovoVisualManager.h"

BEGIN_MESSAGE_MAP(CDovoOutlookWnd, CDovoBaseTabWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

// Above and below a page button's label.
constexpr int kButtonMargin = 4;

}  // namespace

CDovoOutlookWnd::CDovoOutlookWnd() {
  m_bActivateOnMouseUp = TRUE;
  m_bTabsSwapByDrag = FALSE;
}

BOOL CDovoOutlookWnd::Create(const RECT& rect, CWnd* parent, UINT id) {
  const LPCTSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW));
  return CWnd::Create(windowClass, _T(""), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, rect, parent, id);
}

int CDovoOutlookWnd::GetButtonHeight() const { return dovoGlobalData.m_textHeight + 2 * kButtonMargin; }

void CDovoOutlookWnd::RecalcLayout() {
  if (GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(client);
  const BOOL shown = AreButtonsShown();
  int bottom = client.bottom;
  for (int i = GetTabsNum() - 1; i >= 0; i--) {
    if (!shown || !m_arTabs[i]->m_bVisible) {
      m_arTabs[i]->m_rect.SetRectEmpty();
      continue;
    }
    m_arTabs[i]->m_rect = CRect(client.left, bottom - GetButtonHeight(), client.right, bottom);
    bottom -= GetButtonHeight();
  }
  CWnd* active = GetActiveWnd();
  if (active != nullptr && active->GetSafeHwnd() != nullptr) {
    CRect area;
    GetWndArea(area);
    PlacePage(*active, area, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }
  Invalidate();
}

void CDovoOutlookWnd::PlacePage(CWnd& page, const CRect& area, UINT flags) {
  // A page told that its size comes from here only moves its buttons;
  // a wrapped page is sized by its wrapper meanwhile.
  auto* pane = dynamic_cast<CDovoOutlookBarPane*>(GetTabWndUnwrapped(m_iActiveTab));
  if (pane != nullptr) {
    pane->m_nPageWidth = area.Width();
    pane->m_bSizedByOutlookWnd = TRUE;
  }
  ::SetWindowPos(page.GetSafeHwnd(), nullptr, area.left, area.top, area.Width(), area.Height(), flags);
  if (pane != nullptr) pane->m_bSizedByOutlookWnd = FALSE;
}

void CDovoOutlookWnd::GetWndArea(CRect& rect) const {
  GetClientRect(rect);
  for (int i = 0; i < GetTabsNum(); i++) {
    if (!m_arTabs[i]->m_rect.IsRectEmpty()) {
      rect.bottom = m_arTabs[i]->m_rect.top;
      break;
    }
  }
  if (m_borderLine) rect.DeflateRect(1, 1);
}

void CDovoOutlookWnd::GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const {
  rectTabAreaTop.SetRectEmpty();
  rectTabAreaBottom.SetRectEmpty();
  for (int i = 0; i < GetTabsNum(); i++) rectTabAreaBottom.UnionRect(rectTabAreaBottom, m_arTabs[i]->m_rect);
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
