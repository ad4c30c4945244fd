/*
 * Checks the close buttons of the tab window, both the one in the strip and those on the tabs,
 * along with the style change and the new-tab placeholder. TabHost owns the tab window and finds
 * strip buttons by their order. The tests change one setting at a time and read the answer from
 * the child windows or from GetTabCloseButton.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/frames/tests/TabWndLayoutTestSupport.h"

namespace {

using tablayout::TabHost;

TEST(TabWndLayoutButtonsTest, TheStripCloseButtonClosesTheActiveTabsWindowOnly) {
  TabHost host(3, CRect(0, 0, 360, 140), CDovoTabWnd::LOCATION_BOTTOM, TRUE);
  ASSERT_TRUE(host.created());
  std::vector<int> closed;
  // WM_CLOSE is noted and swallowed, because DefWindowProc would destroy the window while it is
  // still a tab.
  auto recorder = [&closed](int index) -> wintest::TestWindow::Procedure {
    return [&closed, index](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
      if (message != WM_CLOSE) return ::DefWindowProcW(window, message, wParam, lParam);
      closed.push_back(index);
      return 0;
    };
  };
  wintest::TestWindow first(host.tabs().GetSafeHwnd(), RECT{0, 0, 10, 10}, recorder(0));
  wintest::TestWindow second(host.tabs().GetSafeHwnd(), RECT{0, 0, 10, 10}, recorder(1));
  CWnd firstWnd;
  CWnd secondWnd;
  firstWnd.Attach(first.handle());
  secondWnd.Attach(second.handle());
  host.tabs().AddTab(&firstWnd, L"First");
  host.tabs().AddTab(&secondWnd, L"Second");
  host.tabs().SetActiveTab(1);
  // Left, right and close, in that order along the strip.
  const HWND close = host.shownButton(2);
  ASSERT_NE(close, nullptr);
  host.click(close);
  EXPECT_EQ(closed, std::vector<int>{1});
  // With close buttons on the tabs the strip's own goes.
  host.tabs().SetCloseOnTabMode(1);
  EXPECT_EQ(host.shownButton(2), nullptr);
  // The tabs go before the CWnd objects let go of their handles. Without the Detach calls the CWnd
  // destructors would destroy windows that the TestWindow objects hold.
  host.tabs().RemoveAllTabs();
  firstWnd.Detach();
  secondWnd.Detach();
}

TEST(TabWndLayoutButtonsTest, ModifyTabStyleTwoGivesPlainTabsAndKeepsTheScrollBar) {
  TabHost host(2, CRect(0, 0, 400, 120));
  ASSERT_TRUE(host.created());
  host.addTabs({L"One", L"Two"});
  ASSERT_TRUE(host.tabs().IsFlatTab());
  // Style 2 passed here turns flat tabs off, although a window created with style 2 has them;
  // style 1 turns them on again.
  EXPECT_TRUE(host.tabs().ModifyTabStyle(2));
  EXPECT_FALSE(host.tabs().IsFlatTab());
  EXPECT_EQ(host.children(L"ScrollBar").size(), 1u);
  EXPECT_TRUE(host.tabs().ModifyTabStyle(1));
  EXPECT_TRUE(host.tabs().IsFlatTab());
}

TEST(TabWndLayoutButtonsTest, TheNewTabPlaceholderIsASmallLastTabWithoutACloseButton) {
  TabHost host(3, CRect(0, 0, 400, 120));
  ASSERT_TRUE(host.created());
  host.addTabs({L"One", L"Two"});
  host.tabs().SetCloseOnTabMode(4);
  host.tabs().SetNewTabPlaceholder(TRUE);
  // The second call must change nothing: two labels and one placeholder make 3 tabs, not 4.
  host.tabs().SetNewTabPlaceholder(TRUE);
  ASSERT_EQ(host.tabs().GetTabsNum(), 3);
  EXPECT_TRUE(host.tabs().IsNewTab(2));
  EXPECT_EQ(host.tabRect(2).Width(), host.tabsArea().Height() - 2 * CDovoTabWnd::kImageMargin);
  CRect close;
  BOOL highlighted = FALSE;
  BOOL pressed = FALSE;
  EXPECT_TRUE(host.tabs().GetTabCloseButton(0, close, highlighted, pressed));
  EXPECT_FALSE(host.tabs().GetTabCloseButton(2, close, highlighted, pressed));
  host.tabs().SetNewTabPlaceholder(FALSE);
  EXPECT_EQ(host.tabs().GetTabsNum(), 2);
}

TEST(TabWndLayoutButtonsTest, ACloseButtonOnATabIsASquareAtItsRightEnd) {
  struct Case {
    int style;
    int mode;
    bool onInactive;
  };
  // Modes 1 and 3 give a button to the active tab alone, mode 4 to the inactive one too.
  const Case cases[] = {{3, 1, false}, {3, 4, true}, {0, 3, false}};
  // The square's side is the glyph height plus 6, so a 9-pixel glyph gives 15.
  const int size = CDovoGlyphImages::Size().cy + 6;
  for (const Case& c : cases) {
    TabHost host(c.style, CRect(0, 0, 440, 120));
    ASSERT_TRUE(host.created()) << c.style;
    host.addTabs({L"One", L"Two"});
    host.tabs().SetActiveTab(0);
    host.tabs().SetCloseOnTabMode(c.mode);
    CRect close;
    BOOL highlighted = FALSE;
    BOOL pressed = FALSE;
    ASSERT_TRUE(host.tabs().GetTabCloseButton(0, close, highlighted, pressed)) << c.mode;
    const CRect tab = host.tabRect(0);
    EXPECT_EQ(close.Width(), size) << c.mode;
    EXPECT_EQ(close.Height(), size) << c.mode;
    EXPECT_TRUE(close.left > tab.left + tab.Width() / 2 && close.right <= tab.right) << c.mode;
    EXPECT_TRUE(close.top >= tab.top && close.bottom <= tab.bottom) << c.mode;
    EXPECT_EQ(host.tabs().GetTabCloseButton(1, close, highlighted, pressed) != FALSE, c.onInactive) << c.mode;
  }
}

}  // namespace
