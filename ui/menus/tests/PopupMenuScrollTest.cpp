/*
 * Checks scrolling by the up and down buttons that a menu shows when its rows do not fit. Whether
 * a button is there depends on the rows hidden on its side, and each one shown takes height from
 * the items bar. Resting on a button sets a scroll direction and starts a timer, and each tick
 * moves the first visible row while the cursor is still there. An input seam supplies the cursor
 * position and fires the timers, so no test waits for real time or a real mouse.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/InputSeam.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/tests/PopupMenuTestSupport.h"

namespace {

const int kRows = 20;

// A menu of 20 rows cut to 5 by its maximum height.
class PopupMenuScrollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AddRows(m_menu, kRows, 80);
    m_menu.m_nShadowDepth = 0;
    m_rowHeight = m_menu.GetMenuBar()->GetRowHeight();
    m_menu.m_nMaxHeight = 5 * m_rowHeight + 2 * m_menu.GetBorderSize() + 2;
  }
  void TearDown() override {
    if (m_menu.GetSafeHwnd() != nullptr) m_menu.DestroyWindow();
  }

  int ItemsBarHeight() {
    CRect rect;
    m_menu.GetMenuBar()->GetWindowRect(rect);
    return rect.Height();
  }
  // The centre of a client rectangle, on the screen.
  CPoint ScreenCentre(const CRect& rect) const {
    CPoint point = rect.CenterPoint();
    m_menu.ClientToScreen(&point);
    return point;
  }

  PopupMenuSettings m_settings;
  PlacedPopupMenu m_menu;
  int m_rowHeight = 0;
};

TEST_F(PopupMenuScrollTest, TheScrollDownButtonShowsOnlyWhileTheLastItemEndsMoreThanARowBelow) {
  struct Case {
    const char* what;
    int rows;
    int pastVisibleArea;
    BOOL available;
  };
  // This menu serves only to read the row height; none of the menus here gets a window.
  CDovoPopupMenu menu;
  const int rowHeight = menu.GetMenuBar()->GetRowHeight();
  const Case cases[] = {
      {"no items", 0, 0, FALSE},
      {"the last item ends a row below", 4, rowHeight, FALSE},
      {"the last item ends a row and a pixel below", 4, rowHeight + 1, TRUE},
  };
  for (const Case& c : cases) {
    CDovoPopupMenu probe;
    AddRows(probe, c.rows, 80);
    // With 4 rows of 20 pixels the items end at 80. A bar of 60 leaves one row hidden, which is
    // not enough for the button, and a bar of 59 leaves 21 pixels, which is.
    probe.m_nMenuBarHeight = c.rows * rowHeight - c.pastVisibleArea;
    EXPECT_EQ(probe.IsScrollDnAvailable(), c.available) << c.what;
  }
}

TEST_F(PopupMenuScrollTest, BothScrollButtonsTakeTheirHeightAndABorderEachFromTheItems) {
  ASSERT_TRUE(m_menu.Create(nullptr, 100, 100, nullptr));
  // The down button is already there after Create, so only the up button's share is still to come
  // off.
  const int withDownButton = ItemsBarHeight();
  const int buttonAndBorder = m_menu.m_nScrollButtonHeight + m_menu.GetBorderSize();

  m_menu.GetMenuBar()->m_nFirstVisibleRow = 1;
  // AdjustScroll tells whether the layout changed, which is why the same call gives FALSE the
  // second time.
  EXPECT_TRUE(m_menu.AdjustScroll(FALSE)) << "the up button came";
  EXPECT_EQ(ItemsBarHeight(), withDownButton - buttonAndBorder);
  EXPECT_EQ(m_menu.m_rectScrollUp.Height(), m_menu.m_nScrollButtonHeight);
  EXPECT_EQ(m_menu.m_rectScrollDn.Height(), m_menu.m_nScrollButtonHeight);
  EXPECT_FALSE(m_menu.AdjustScroll(FALSE)) << "nothing changed";
}

TEST_F(PopupMenuScrollTest, RestingOnTheDownButtonScrollsARowPerTickUntilTheCursorLeaves) {
  wintest::InputSeam seam;
  ASSERT_TRUE(seam.installed());
  ASSERT_TRUE(m_menu.Create(nullptr, 100, 100, nullptr));
  ASSERT_FALSE(m_menu.m_rectScrollDn.IsRectEmpty());
  const CPoint onDown = m_menu.m_rectScrollDn.CenterPoint();
  // The cursor is placed before the move is sent, and stays there, because each tick asks again
  // where it is.
  seam.setCursorPos(ScreenCentre(m_menu.m_rectScrollDn));
  m_menu.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(onDown.x, onDown.y));
  EXPECT_EQ(m_menu.m_nScrollDirection, 1);
  ASSERT_TRUE(seam.timerPending(m_menu.GetSafeHwnd(), CDovoPopupMenu::kScrollTimerId));
  EXPECT_EQ(seam.timerCalls().back().elapse, CDovoPopupMenu::kScrollPeriod);

  // The first tick goes to row 1 and the second to row 2. The up button appears on the way.
  ASSERT_TRUE(seam.fireTimer(m_menu.GetSafeHwnd(), CDovoPopupMenu::kScrollTimerId));
  ASSERT_TRUE(seam.fireTimer(m_menu.GetSafeHwnd(), CDovoPopupMenu::kScrollTimerId));
  EXPECT_EQ(m_menu.GetMenuBar()->m_nFirstVisibleRow, 2);
  EXPECT_FALSE(m_menu.m_rectScrollUp.IsRectEmpty()) << "rows are hidden above now";

  // Client line y = 30 is off the button. The next tick must not scroll, and has to clear the
  // direction and stop the timer.
  seam.setCursorPos(ScreenCentre(CRect(m_menu.m_rectScrollDn.left, 30, m_menu.m_rectScrollDn.right, 31)));
  ASSERT_TRUE(seam.fireTimer(m_menu.GetSafeHwnd(), CDovoPopupMenu::kScrollTimerId));
  EXPECT_EQ(m_menu.GetMenuBar()->m_nFirstVisibleRow, 2);
  EXPECT_EQ(m_menu.m_nScrollDirection, 0);
  EXPECT_FALSE(seam.timerPending(m_menu.GetSafeHwnd(), CDovoPopupMenu::kScrollTimerId));
}

// The items bar may hold the mouse: a move over a scroll button, whichever
// window it was sent to, reaches the menu through its message filter.
TEST_F(PopupMenuScrollTest, AMoveOverAScrollButtonIsTheMenusOwnWhoeverHoldsTheMouse) {
  wintest::InputSeam seam;
  ASSERT_TRUE(seam.installed());
  ASSERT_TRUE(m_menu.Create(nullptr, 100, 100, nullptr));
  ASSERT_FALSE(m_menu.m_rectScrollDn.IsRectEmpty());
  // The message's coordinates stay zero, so the menu can only find the button by the cursor
  // position.
  MSG move = {};
  move.hwnd = m_menu.GetMenuBar()->GetSafeHwnd();
  move.message = WM_MOUSEMOVE;

  seam.setCursorPos(ScreenCentre(CRect(m_menu.m_rectScrollDn.left, 30, m_menu.m_rectScrollDn.right, 31)));
  EXPECT_FALSE(m_menu.PreTranslateMessage(&move)) << "over the items the move goes on to the bar";
  EXPECT_EQ(m_menu.m_nScrollDirection, 0);

  seam.setCursorPos(ScreenCentre(m_menu.m_rectScrollDn));
  // TRUE means the menu has used the move up, so it does not go on to the bar.
  EXPECT_TRUE(m_menu.PreTranslateMessage(&move));
  EXPECT_EQ(m_menu.m_nScrollDirection, 1);
  EXPECT_TRUE(seam.timerPending(m_menu.GetSafeHwnd(), CDovoPopupMenu::kScrollTimerId));
}

}  // namespace
