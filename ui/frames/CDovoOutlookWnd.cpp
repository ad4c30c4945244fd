/*
 * Lays out the window in one of two ways and keeps the resulting rectangles for painting and
 * hit-testing. RecalcLayout is the centre: a new size or button count leads to it, and it sets the
 * page area, caption, splitter and the tabs' button rectangles before it moves the active page's
 * window. An empty rectangle marks a part that is not shown, which GetTabArea and the painting
 * rely on. The parent bar decides the mode, and nothing is placed while the button height is 0.
 */
#include "ui/frames/CDovoOutlookWnd.h"

#include <algorithm>

#include "ui/bars/CDovoOutlookBarPane.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoOutlookBar.h"
#include "ui/frames/CDovoTabInfo.h"
#include "ui/looks/core/CDovoVisualManager.h"

BEGIN_MESSAGE_MAP(CDovoOutlookWnd, CDovoBaseTabWnd)
ON_WM_CREATE()
ON_WM_PAINT()
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_CANCELMODE()
ON_WM_SETCURSOR()
ON_COMMAND_RANGE(CDovoOutlookWnd::kShowMoreButtons, CDovoOutlookWnd::kLastCommand, OnPageButtonsCommand)
ON_UPDATE_COMMAND_UI_RANGE(CDovoOutlookWnd::kShowMoreButtons, CDovoOutlookWnd::kLastCommand, OnUpdatePageButtonsCommand)
END_MESSAGE_MAP()

CDovoOutlookWnd::CDovoOutlookWnd() {
  // A page activates on release, so a press can still turn into a drag that floats it; dragging
  // does not reorder the pages.
  m_bActivateOnMouseUp = TRUE;
  m_bTabsSwapByDrag = FALSE;
}

BOOL CDovoOutlookWnd::Create(const RECT& rect, CWnd* parent, UINT id) {
  const LPCTSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW));
  // WM_CREATE is handled inside this call, so it fails here when OnCreate cannot make a scroll
  // button or the toolbar. Clipping children keeps this window's painting off the page and the
  // scroll buttons.
  if (!CWnd::Create(windowClass, _T(""), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, rect, parent, id)) {
    return FALSE;
  }
  CalcTabsHeight();
  return TRUE;
}

void CDovoOutlookWnd::RecalcLayout() {
  // WM_SIZE can arrive during creation, before Create has called CalcTabsHeight, and
  // LayOutNavigationPane divides by the button height.
  if (GetSafeHwnd() == nullptr || m_nTabsHeight == 0) return;
  // A held scroll button would repeat into a layout that moved it.
  for (CWnd* button : {&m_btnScrollUp, &m_btnScrollDown}) {
    if (button->GetSafeHwnd() != nullptr) button->SendMessage(WM_CANCELMODE);
  }
  CRect client;
  GetClientRect(client);
  client.DeflateRect(m_nBorderSize, m_nBorderSize);
  if (m_borderLine) client.DeflateRect(1, 1);
  m_rectWnd = client;
  m_rectCaption.SetRectEmpty();
  m_rectSplitter.SetRectEmpty();
  const BOOL navigationPane = IsNavigationPaneMode();
  if (navigationPane) LayOutNavigationPane(client);
  if (AreButtonsShown()) {
    if (!navigationPane) m_rectWnd.DeflateRect(0, 1);
    LayOutButtons(client, navigationPane ? m_rectSplitter.bottom : client.top);
    if (HasScrollButtons() && m_iActiveTab == GetVisibleTabsNum() - 1) {
      // The last page active: its down button goes under the page.
      const int height = m_nTabsHeight;
      m_rectWnd.bottom -= height;
      m_btnScrollDown.SetWindowPos(nullptr, client.right - height + 1, client.bottom - height + 1, height, height,
                                   SWP_NOZORDER | SWP_NOACTIVATE);
    }
  } else {
    // Rectangles left from an earlier layout would still count as buttons in GetTabArea.
    for (int i = 0; i < GetTabsNum(); i++) m_arTabs[i]->m_rect.SetRectEmpty();
  }
  // Only the shown page is sized: a page sized while hidden would lay out
  // its buttons for nothing.
  CWnd* active = GetActiveWnd();
  if (active != nullptr && active->GetSafeHwnd() != nullptr) {
    PlacePage(m_iActiveTab, m_rectWnd, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }
  // With no page left to show the window goes; a page shown again brings it back.
  if (GetVisibleTabsNum() == 0 && !navigationPane) {
    ShowWindow(SW_HIDE);
    return;
  }
  if (!IsWindowVisible()) ShowWindow(SW_SHOWNA);
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_FRAME);
  PlaceToolbar(client);
}

void CDovoOutlookWnd::PlaceToolbar(const CRect& client) {
  if (m_wndToolBar.GetSafeHwnd() == nullptr) return;
  if (!IsNavigationPaneMode()) {
    m_wndToolBar.ShowWindow(SW_HIDE);
    return;
  }
  const int height = ToolbarHeight();
  m_wndToolBar.SetWindowPos(nullptr, client.left, client.bottom - height, client.Width(), height,
                            SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  UpdateToolbar();
}

void CDovoOutlookWnd::LayOutNavigationPane(const CRect& client) {
  const int height = m_nTabsHeight;
  const int toolbar = ToolbarHeight();
  const int pages = GetVisibleTabsNum();
  if (m_nVisiblePageButtons == -1 || m_nVisiblePageButtons > pages) m_nVisiblePageButtons = pages;
  // Two button heights are reckoned for each large button, so the page keeps a fair share. With a
  // client 400 high, buttons and toolbar 30 each and 8 pages, (400 - 30 - 30) / 60 gives 5. A
  // chosen count above this is kept, and a taller window shows more of it again.
  m_nMaxVisiblePageButtons = std::min(pages, std::max(0, (client.Height() - height - toolbar) / (2 * height)));
  const int largeButtons = std::min(m_nMaxVisiblePageButtons, m_nVisiblePageButtons);
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  // A look with the gap keeps a strip of face colour above the caption.
  const int gap = look->IsOutlookBarCaptionBorder(this) ? kCaptionGap : 0;
  if (m_bShowCaption) {
    const int textHeight = look->IsLargeCaptionFont() ? dovoGlobalData.m_largeTextHeight : dovoGlobalData.m_textHeight;
    // The 8 extra pixels are the margins of 4 above and below the text that DrawCaption takes off
    // again.
    m_rectCaption = CRect(client.left, client.top, client.right, client.top + textHeight + 8);
    m_rectCaption.OffsetRect(0, gap);
  }
  const int splitterBottom = client.bottom - largeButtons * height - toolbar;
  const int splitterHeight = look->GetOutlookBarSplitterHeight();
  m_rectSplitter = CRect(client.left, splitterBottom - splitterHeight, client.right, splitterBottom);
  m_rectWnd.top = m_bShowCaption ? m_rectCaption.bottom : client.top + gap;
  m_rectWnd.bottom = m_rectSplitter.top;
}

void CDovoOutlookWnd::LayOutButtons(const CRect& client, int top) {
  const int height = m_nTabsHeight;
  const BOOL navigationPane = IsNavigationPaneMode();
  // In navigation-pane mode the buttons hang below the splitter and those
  // that would reach the toolbar go to it; otherwise the buttons up to the
  // active page's stack at the top, the rest at the bottom, the page between.
  const int toolbarTop = client.bottom - (navigationPane ? ToolbarHeight() : 0);
  int y = top;
  for (int i = 0; i < GetTabsNum(); i++) {
    CDovoTabInfo* tab = m_arTabs[i];
    if (!tab->m_bVisible) {
      tab->m_rect.SetRectEmpty();
      continue;
    }
    tab->m_rect = CRect(client.left, y, client.right + 1, y + height);
    // The splitter lies as many button heights above the toolbar as there are large buttons, so
    // the first pages in tab order fill that room and the rest get an empty rectangle.
    if (navigationPane && y >= toolbarTop) tab->m_rect.SetRectEmpty();
    if (HasScrollButtons() && i == m_iActiveTab) PlaceScrollButton(m_btnScrollUp, tab->m_rect);
    if (HasScrollButtons() && i == m_iActiveTab + 1) PlaceScrollButton(m_btnScrollDown, tab->m_rect);
    if (navigationPane || i != m_iActiveTab) {
      y += height;
      continue;
    }
    m_rectWnd.top = y + height;
    // With a client from 0 to 400, buttons 30 high and the second of four pages active, the top
    // stack ends at 60, y becomes 400 - 60 + 1 = 341 and the page runs from 60 to 340. The row
    // between is left for the separator line.
    y = client.bottom - height * VisibleTabsAfter(i) + 1;
    m_rectWnd.bottom = y - 1;
  }
}

int CDovoOutlookWnd::VisibleTabsAfter(int iTab) const {
  int count = 0;
  for (int i = iTab + 1; i < GetTabsNum(); i++) count += m_arTabs[i]->m_bVisible ? 1 : 0;
  return count;
}

BOOL CDovoOutlookWnd::IsNavigationPaneMode() const {
  // The mode is read from the parent on each call, so it cannot differ from the bar's; under
  // another kind of parent the layout is the classic one.
  auto* bar = dynamic_cast<CDovoOutlookBar*>(GetParent());
  return bar != nullptr && bar->m_bNavigationPaneMode;
}

BOOL CDovoOutlookWnd::IsTabDetachable(int iTab) const {
  return !IsNavigationPaneMode() && CDovoBaseTabWnd::IsTabDetachable(iTab);
}

void CDovoOutlookWnd::ShowMorePageButtons() { ChangePageButtons(1); }

void CDovoOutlookWnd::ShowFewerPageButtons() { ChangePageButtons(-1); }

void CDovoOutlookWnd::ChangePageButtons(int delta) {
  // The count is not checked here. Callers must keep it from falling below 0, since -1 stands for
  // all pages: the menu command is enabled through CanShowFewerPageButtons, and TrackSplitter
  // clamps.
  m_nVisiblePageButtons += delta;
  RecalcLayout();
}

void CDovoOutlookWnd::PlacePage(int iTab, const CRect& area, UINT flags) {
  // A page told that its size comes from here only moves its buttons;
  // a wrapped page is sized by its wrapper meanwhile.
  const CWnd& page = *m_arTabs[iTab]->m_pWnd;
  auto* pane = dynamic_cast<CDovoOutlookBarPane*>(GetTabWndUnwrapped(iTab));
  if (pane != nullptr) {
    // Both values must be set before SetWindowPos, because the page gets its size message before
    // that call returns.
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
    // Buttons join the top group while each starts where the last one ended. The first that does
    // not opens the bottom group, which takes the rest; in navigation-pane mode the unbroken stack
    // leaves the bottom empty.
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

// OnPaint fills the whole client area itself through a memory DC, so erasing first would only add
// flicker.
BOOL CDovoOutlookWnd::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

void CDovoOutlookWnd::OnSize(UINT nType, int cx, int cy) {
  CDovoBaseTabWnd::OnSize(nType, cx, cy);
  RecalcLayout();
}
