#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/core/CDovoVisualManager.h"

BEGIN_MESSAGE_MAP(CDovoTabWnd, CDovoBaseTabWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_MESSAGE(WM_SETFONT, OnSetFont)
END_MESSAGE_MAP()

namespace {

constexpr LPCTSTR kClassName = _T("DOVOTabWnd");
// Room beside a label: the image offset and gap the looks leave before it, and as much after.
constexpr int kLabelRoom = 20;
// Beside the tabs when no look says otherwise.
constexpr int kDefaultAreaMargin = 2;
// The strip is the font's height and this much more.
constexpr int kTabsHeightMargin = 7;

BOOL RegisterTabWndClass() {
  WNDCLASS existing = {};
  HINSTANCE instance = AfxGetInstanceHandle();
  if (::GetClassInfo(instance, kClassName, &existing)) return TRUE;
  WNDCLASS windowClass = {};
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = ::DefWindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kClassName;
  return ::RegisterClass(&windowClass) != 0;
}

int TextHeight(CWnd& window, CFont* font) {
  CClientDC dc(&window);
  CFont* old = dc.SelectObject(font);
  TEXTMETRIC metrics = {};
  dc.GetTextMetrics(&metrics);
  dc.SelectObject(old);
  return metrics.tmHeight;
}

}  // namespace

BOOL CDovoTabWnd::Create(int style, const RECT& rect, CWnd* parent, UINT id, Location location, BOOL closeButton) {
  ModifyTabStyle(style);
  m_flat = style == 1 || style == 2;
  m_sharedScrollBar = style == 2;
  m_scrollButtons = style != 0 && style != 6;
  m_location = location == LOCATION_BOTTOM ? LOCATION_BOTTOM : LOCATION_TOP;
  m_closeButton = closeButton;
  if (!RegisterTabWndClass()) return FALSE;
  const DWORD windowStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  if (!CWnd::Create(kClassName, _T(""), windowStyle, rect, parent, id)) return FALSE;
  RecalcLayout();
  return TRUE;
}

BOOL CDovoTabWnd::SetActiveTab(int iTab) {
  if (!IsTabIndex(iTab)) return FALSE;
  const int previous = m_iActiveTab;
  m_iActiveTab = iTab;
  CWnd* previousWnd = GetTabWnd(previous);
  if (previous != iTab && previousWnd != nullptr && previousWnd->GetSafeHwnd() != nullptr) {
    previousWnd->ShowWindow(SW_HIDE);
  }
  if (GetSafeHwnd() == nullptr) return TRUE;
  PlaceActiveWindow();
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
  return TRUE;
}

void CDovoTabWnd::PlaceActiveWindow() {
  CWnd* active = GetActiveWnd();
  if (active == nullptr || active->GetSafeHwnd() == nullptr) return;
  const HWND window = active->GetSafeHwnd();
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW;
  CRect area;
  GetWndArea(area);
  if (::GetParent(window) != m_hWnd) flags |= SWP_NOMOVE | SWP_NOSIZE;
  ::SetWindowPos(window, nullptr, area.left, area.top, area.Width(), area.Height(), flags);
}

void CDovoTabWnd::EnsureVisible(int iTab) {
  if (!IsTabIndex(iTab) || GetSafeHwnd() == nullptr) return;
  if (iTab < m_firstVisibleTab) {
    m_firstVisibleTab = iTab;
    PlaceTabs();
  }
  while (m_firstVisibleTab < iTab && m_arTabs[iTab]->m_rect.right > m_tabsArea.right) {
    m_firstVisibleTab++;
    PlaceTabs();
  }
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

void CDovoTabWnd::GetWndArea(CRect& rect) const {
  GetClientRect(rect);
  if (m_location == LOCATION_TOP) {
    rect.top += m_nTabsHeight;
  } else {
    rect.bottom -= m_nTabsHeight;
  }
  rect.DeflateRect(m_nTabBorderSize, m_nTabBorderSize);
}

CFont* CDovoTabWnd::GetTabFont() const {
  return m_windowFont != nullptr ? CFont::FromHandle(m_windowFont) : &dovoGlobalData.m_fontMain;
}

void CDovoTabWnd::RecalcLayout() {
  if (GetSafeHwnd() == nullptr) return;
  const int textHeight = TextHeight(*this, GetTabFont());
  m_additionalHeight = m_style8 ? textHeight : 0;
  m_nTabsHeight = textHeight + kTabsHeightMargin + m_additionalHeight;
  PlaceTabs();
  PlaceActiveWindow();
}

void CDovoTabWnd::PlaceTabs() {
  CRect strip;
  GetTabsRect(strip);
  // Laying out makes no look: only the one in force, if any, has a say.
  CDovoVisualManager* look = CDovoVisualManager::GetCurrentInstance();
  const int margin = look != nullptr ? look->GetTabsAreaHorzMargin(this) : kDefaultAreaMargin;
  m_tabsArea = strip;
  m_tabsArea.DeflateRect(margin, 0);
  CClientDC dc(this);
  CFont* old = dc.SelectObject(GetTabFont());
  // Slanted tabs lean into their neighbours by their height.
  const int slant = m_style4 || m_style5 ? m_nTabsHeight : 0;
  int x = m_tabsArea.left;
  for (int i = 0; i < GetTabsNum(); i++) {
    CDovoTabInfo& tab = *m_arTabs[i];
    if (!tab.m_bVisible || i < m_firstVisibleTab) {
      tab.m_rect.SetRectEmpty();
      continue;
    }
    const int width = dc.GetTextExtent(tab.m_strText).cx + kLabelRoom + slant;
    tab.m_rect = CRect(x, strip.top, x + width, strip.bottom);
    x += width;
  }
  dc.SelectObject(old);
}

void CDovoTabWnd::OnPaint() {
  CPaintDC paintDC(this);
  CDovoMemDC memDC(paintDC, this);
  CDC& dc = memDC.GetDrawDC();
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  CRect client;
  GetClientRect(client);
  look->OnEraseTabsArea(&dc, client, this);
  CRect area = client;
  if (m_location == LOCATION_TOP) {
    area.top += m_nTabsHeight;
  } else {
    area.bottom -= m_nTabsHeight;
  }
  look->OnEraseTabContentArea(&dc, area, this);
  CBrush frame(look->GetTabAreaLineColor(this));
  if (m_drawFrame) dc.FrameRect(area, &frame);

  CFont* old = dc.SelectObject(GetTabFont());
  dc.SetBkMode(TRANSPARENT);
  // The active tab overlaps its neighbours: it comes last.
  for (int i = 0; i < GetTabsNum(); i++) {
    const CRect& rect = m_arTabs[i]->m_rect;
    if (i != m_iActiveTab && !rect.IsRectEmpty()) look->OnDrawTab(&dc, rect, i, FALSE, this);
  }
  if (IsTabIndex(m_iActiveTab) && !m_arTabs[m_iActiveTab]->m_rect.IsRectEmpty()) {
    look->OnDrawTab(&dc, m_arTabs[m_iActiveTab]->m_rect, m_iActiveTab, TRUE, this);
  }
  dc.SelectObject(old);
}

BOOL CDovoTabWnd::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

void CDovoTabWnd::OnSize(UINT nType, int cx, int cy) {
  CDovoBaseTabWnd::OnSize(nType, cx, cy);
  RecalcLayout();
}

void CDovoTabWnd::OnLButtonDown(UINT nFlags, CPoint point) {
  const int hit = GetTabFromPoint(point);
  // The active tab too: activating it again places its window anew.
  if (hit >= 0) {
    SetActiveTab(hit);
    return;
  }
  CDovoBaseTabWnd::OnLButtonDown(nFlags, point);
}

LRESULT CDovoTabWnd::OnSetFont(WPARAM wParam, LPARAM lParam) {
  CDovoBaseTabWnd::OnSetFont(wParam, 0);
  if (LOWORD(lParam) != 0) {
    RecalcLayout();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
  }
  OnFontChanged();
  return 0;
}
