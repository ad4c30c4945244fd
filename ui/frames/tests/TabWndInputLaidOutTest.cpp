#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/frames/tests/TabWndInputTestSupport.h"

namespace {

BOOL HasOwnScrollBar(CWnd* page) { return (page->GetStyle() & WS_HSCROLL) != 0; }

// Style 2: the shared scroll bar takes over the horizontal scrolling of the
// window that becomes active; that window's own bar is hidden even when it
// has nothing to scroll, so that the content never shows two bars.
TEST_F(LaidOutTabWndTest, TheSharedScrollBarFollowsTheActiveWindow) {
  Create(2);
  AddPage(L"Plain");
  CWnd* wide = AddPage(L"Wide", WS_HSCROLL);
  CWnd* narrow = AddPage(L"Narrow", WS_HSCROLL);
  SCROLLINFO range = {};
  range.cbSize = sizeof(range);
  range.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  range.nMax = 500;
  range.nPage = 100;
  range.nPos = 40;
  wide->SetScrollInfo(SB_HORZ, &range, FALSE);
  const HWND bar = Child(L"ScrollBar");
  ASSERT_NE(bar, nullptr);

  ASSERT_TRUE(m_tabs.SetActiveTab(1));
  EXPECT_FALSE(HasOwnScrollBar(wide));
  SCROLLINFO shared = {};
  shared.cbSize = sizeof(shared);
  shared.fMask = SIF_ALL;
  ASSERT_TRUE(::GetScrollInfo(bar, SB_CTL, &shared));
  EXPECT_EQ(shared.nMax, 500);
  EXPECT_EQ(shared.nPage, 100U);
  EXPECT_EQ(shared.nPos, 40);

  ASSERT_TRUE(m_tabs.SetActiveTab(2));
  EXPECT_FALSE(HasOwnScrollBar(narrow)) << "nothing to scroll, but still no second bar";
}

// The strip's close button closes the active tab's window: it is enabled
// only while that window's system menu lets it close.
TEST_F(LaidOutTabWndTest, TheStripCloseButtonFollowsTheActiveWindowsSystemMenu) {
  Create(3, TRUE);
  AddPage(L"No menu");
  CWnd* locked = AddPage(L"Locked", WS_CAPTION | WS_SYSMENU);
  AddPage(L"Closable", WS_CAPTION | WS_SYSMENU);
  CMenu* lockedMenu = locked->GetSystemMenu(FALSE);
  ASSERT_NE(lockedMenu, nullptr);
  lockedMenu->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
  // The strip buttons are made left to right, the close button last.
  HWND close = nullptr;
  for (HWND child = ::GetWindow(m_tabs.GetSafeHwnd(), GW_CHILD); child != nullptr;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    wchar_t name[16] = {};
    ::GetClassNameW(child, name, 16);
    if (::lstrcmpiW(name, L"Button") == 0) close = child;
  }
  ASSERT_NE(close, nullptr);

  const struct {
    int tab;
    BOOL enabled;
  } steps[] = {{1, FALSE}, {0, TRUE}, {1, FALSE}, {2, TRUE}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.tab);
    ASSERT_TRUE(m_tabs.SetActiveTab(step.tab));
    EXPECT_EQ(::IsWindowEnabled(close) != FALSE, step.enabled != FALSE);
  }

  MSG doubleClick = {};
  doubleClick.hwnd = close;
  doubleClick.message = WM_LBUTTONDBLCLK;
  EXPECT_TRUE(m_tabs.PreTranslateMessage(&doubleClick)) << "a double click on the close button is swallowed";
  MSG onStrip = doubleClick;
  onStrip.hwnd = m_tabs.GetSafeHwnd();
  EXPECT_FALSE(m_tabs.PreTranslateMessage(&onStrip));
}

// Close buttons on the active tab and the tab under the mouse: moving across
// the inactive tabs takes the button from tab to tab. Flat tabs show it on
// the active tab only.
struct HoverCase {
  const char* name;
  int style;
  int mode;
  BOOL hoveredShowsClose;
};

const HoverCase kHoverCases[] = {
    {"3D, mode 2", 0, 2, TRUE},
    {"3D, mode 3", 0, 3, TRUE},
    {"flat, mode 2 counts as 1", 1, 2, FALSE},
};

BOOL ShowsClose(const CDovoTabWnd& tabs, int tab) {
  CRect rect;
  BOOL highlighted = FALSE;
  BOOL pressed = FALSE;
  return tabs.GetTabCloseButton(tab, rect, highlighted, pressed);
}

TEST_F(LaidOutTabWndTest, TheCloseButtonFollowsTheMouseAcrossInactiveTabs) {
  for (const HoverCase& test : kHoverCases) {
    SCOPED_TRACE(test.name);
    Create(test.style);
    AddPage(L"First page");
    AddPage(L"Second page");
    AddPage(L"Third page");
    m_tabs.SetCloseOnTabMode(test.mode);
    ASSERT_TRUE(ShowsClose(m_tabs, 0)) << "the active tab";
    ASSERT_FALSE(ShowsClose(m_tabs, 1));

    for (const int hovered : {1, 2}) {
      CRect rect;
      ASSERT_TRUE(m_tabs.GetTabRect(hovered, rect));
      const CPoint centre = rect.CenterPoint();
      m_tabs.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, centre.y));
      ASSERT_EQ(m_tabs.GetHighlightedTab(), hovered);
      EXPECT_EQ(ShowsClose(m_tabs, hovered) != FALSE, test.hoveredShowsClose != FALSE) << hovered;
      EXPECT_TRUE(ShowsClose(m_tabs, 0)) << "the active tab keeps its button";
    }
    EXPECT_FALSE(ShowsClose(m_tabs, 1)) << "the tab the mouse left";
    m_tabs.SendMessage(WM_CANCELMODE, 0, 0);
    ::ReleaseCapture();
    m_tabs.DestroyWindow();
    m_pages.clear();
  }
}

// Style 4: the active tab's slanted upper left corner shows the tab before
// it, and a click there activates that tab; elsewhere the active tab lies on
// top of its neighbours.
TEST_F(LaidOutTabWndTest, AClickInTheSlantedCornerOfTheActiveTabActivatesTheTabBefore) {
  Create(4);
  AddPage(L"First page");
  AddPage(L"Second page");
  AddPage(L"Third page");
  CRect active;
  const struct {
    const char* name;
    CPoint offset;
    int expected;
  } clicks[] = {
      {"the corner", CPoint(2, 1), 0},
      {"below the corner", CPoint(2, -2), 1},
  };
  for (const auto& click : clicks) {
    SCOPED_TRACE(click.name);
    ASSERT_TRUE(m_tabs.SetActiveTab(1));
    ASSERT_TRUE(m_tabs.GetTabRect(1, active));
    ASSERT_GT(active.Height(), 8);
    const CPoint point(active.left + click.offset.x,
                       click.offset.y >= 0 ? active.top + click.offset.y : active.bottom + click.offset.y);
    m_tabs.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    m_tabs.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    EXPECT_EQ(m_tabs.GetActiveTab(), click.expected);
  }
  CRect before;
  ASSERT_TRUE(m_tabs.GetTabRect(0, before));
  EXPECT_TRUE(before.PtInRect(CPoint(active.left + 2, active.bottom - 2)))
      << "below the corner the tab before lies under the active one";
}

}  // namespace
