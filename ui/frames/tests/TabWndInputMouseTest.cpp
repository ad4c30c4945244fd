#include <afxwin.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "testing/win32/win32/InputSeam.h"
#include "ui/frames/CDovoMainClientAreaWnd.h"
#include "ui/frames/tests/TabWndInputTestSupport.h"

namespace {

constexpr int kHeight = FixedStripTabWnd::kStripHeight;

// Below the strip, where no tab is, a click belongs to the parent: it hears
// it at the same place of its own client area.
TEST_F(TabWndInputTest, ClicksOnNoTabGoOnToTheParent) {
  AddPages(2);
  ::SetWindowPos(m_tabs.GetSafeHwnd(), nullptr, 7, 9, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  for (const UINT message : {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}) {
    m_clicks.clear();
    m_tabs.SendMessage(message, MK_LBUTTON, MAKELPARAM(30, kHeight + 40));
    const std::vector<std::pair<UINT, LPARAM>> expected = {{message, MAKELPARAM(37, kHeight + 49)}};
    EXPECT_EQ(m_clicks, expected) << message;
  }
  m_clicks.clear();
  m_tabs.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 5));
  EXPECT_TRUE(m_clicks.empty()) << "a click on a tab stays";
}

// Close buttons on the active tab only: the one a tab showed under the mouse
// goes when the mouse leaves it, the active tab's stays.
TEST_F(TabWndInputTest, TheCloseButtonLeavesTheTabTheMouseLeft) {
  AddPages(3);
  m_tabs.SetCloseOnTab(TRUE);
  for (int i = 0; i < 3; i++) {
    m_tabs.Tab(i)->m_rectClose = CRect(i * 60 + 40, 4, i * 60 + 52, 16);
    m_tabs.Tab(i)->m_bCloseHighlighted = TRUE;
    m_tabs.Tab(i)->m_bClosePressed = TRUE;
  }
  m_tabs.SetHighlightedTab(2);

  m_tabs.OnHighlightedTabChanged(1);
  EXPECT_TRUE(m_tabs.Tab(1)->m_rectClose.IsRectEmpty());
  EXPECT_FALSE(m_tabs.Tab(1)->m_bCloseHighlighted);
  EXPECT_FALSE(m_tabs.Tab(1)->m_bClosePressed);

  m_tabs.OnHighlightedTabChanged(0);
  EXPECT_FALSE(m_tabs.Tab(0)->m_rectClose.IsRectEmpty()) << "the active tab keeps its button";
  EXPECT_FALSE(m_tabs.Tab(0)->m_bCloseHighlighted);
  EXPECT_TRUE(m_tabs.Tab(2)->m_bCloseHighlighted) << "the tab under the mouse is left alone";
}

TEST_F(TabWndInputTest, TheFocusGoesOnToTheActiveTabsWindow) {
  AddPages(2);
  ASSERT_TRUE(m_tabs.SetActiveTab(1));
  ::SetForegroundWindow(m_parent.handle());

  m_tabs.SetFocus();

  EXPECT_EQ(::GetFocus(), m_tabs.GetTabWnd(1)->GetSafeHwnd());
}

// A tab group of the MDI client area: pressing, releasing or activating the
// active tab again brings its child back to the front of the client area.
TEST_F(TabWndInputTest, InTheMDIClientAreaTheActiveTabActivatesItsChildAgain) {
  CDovoMainClientAreaWnd client;
  ASSERT_TRUE(client.SubclassWindow(m_parent.handle()));
  AddPages(2);
  const HWND child = m_tabs.GetTabWnd(0)->GetSafeHwnd();
  // The press is where the cursor is.
  wintest::InputSeam input;
  ASSERT_TRUE(input.installed());
  CPoint press(5, 5);
  m_tabs.ClientToScreen(&press);
  input.setCursorPos(press);
  m_mdiActivated.clear();

  EXPECT_TRUE(m_tabs.SetActiveTab(0));
  EXPECT_EQ(m_mdiActivated, std::vector<HWND>({child}));
  m_tabs.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  EXPECT_EQ(m_mdiActivated, std::vector<HWND>({child, child})) << "the press";
  m_tabs.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(m_mdiActivated, std::vector<HWND>({child, child, child})) << "the release";
  EXPECT_EQ(::GetFocus(), child);

  client.UnsubclassWindow();
}

}  // namespace
