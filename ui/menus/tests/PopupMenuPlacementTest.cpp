/*
 * Creates popup menus at chosen screen points and compares the final window rectangle with one
 * computed from the row count, the row height and the border. Placement depends on what opened the
 * menu: a plain point, an item of a parent menu, or a button in a host window, the last two given
 * through m_pParentBtn before Create. Where the rows do not fit, the tests also look at the cut
 * height, the scroll flags and the side the animation starts from. Shadow depth is 0 except in the
 * hit test, so the sizes need no allowance for it.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/tests/PopupMenuTestSupport.h"

namespace {

const int kItemWidth = 80;

class PopupMenuPlacementTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Menus go before the host they may hang from; a window the test did not create has no handle
    // and is passed over.
    for (CWnd* window : {static_cast<CWnd*>(&m_menu), static_cast<CWnd*>(&m_parentMenu), &m_host}) {
      if (window->GetSafeHwnd() != nullptr) window->DestroyWindow();
    }
  }

  // A window at `screen` with a button at `button` of its client area,
  // which the menu opens from.
  void OpenFromButtonAt(CRect screen, CRect button) {
    ASSERT_TRUE(m_host.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP, screen, nullptr, 0));
    m_button.m_pWndParent = &m_host;
    // Client coordinates: a borderless host at (100, 490) puts a button at (10, 10, 60, 30) on the
    // screen at (110, 500) to (160, 520).
    m_button.m_rect = button;
    m_menu.m_pParentBtn = &m_button;
  }

  // The window's size for `rows` rows, without shadow.
  CSize MenuSize(int rows) const {
    const int border = m_menu.GetBorderSize();
    return CSize(kItemWidth + kItemsBarFrame + 2 * border, rows * RowHeight() + kItemsBarFrame + 2 * border);
  }
  int RowHeight() const { return const_cast<PlacedPopupMenu&>(m_menu).GetMenuBar()->GetRowHeight(); }

  PopupMenuSettings m_settings;
  PlacedPopupMenu m_menu;
  PlacedPopupMenu m_parentMenu;
  CWnd m_host;
  CDovoToolbarMenuButton m_button;
};

TEST_F(PopupMenuPlacementTest, AContextMenuIsPushedBackIntoTheWorkArea) {
  struct Case {
    const char* what;
    CPoint at;
    int rows;
    // Where the window goes, relative to the work area's corners when negative.
    CPoint expected;
    bool cut;
  };
  // Rows of 20 or so pixels: 3 rows fit anywhere, 40 rows fit nowhere.
  const Case cases[] = {
      {"room enough", CPoint(100, 100), 3, CPoint(100, 100), false},
      {"no room to the right", CPoint(780, 100), 3, CPoint(-1, 100), false},
      {"no room below: opens upwards", CPoint(100, 590), 3, CPoint(100, -2), false},
      {"taller than the work area", CPoint(100, 100), 40, CPoint(100, 0), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlacedPopupMenu menu;
    menu.m_nShadowDepth = 0;
    AddRows(menu, c.rows, kItemWidth);
    ASSERT_TRUE(menu.Create(nullptr, c.at.x, c.at.y, nullptr));
    const int border = menu.GetBorderSize();
    const int rowHeight = menu.GetMenuBar()->GetRowHeight();
    CSize size(kItemWidth + kItemsBarFrame + 2 * border, c.rows * rowHeight + kItemsBarFrame + 2 * border);
    // Cut to the whole work area, which is why the expected top is 0 and not the 100 asked for.
    if (c.cut) size.cy = menu.m_workArea.Height();
    CPoint expected = c.expected;
    // -1 stands for the right edge, with one pixel left free: a width of 90 in an area ending at
    // 800 gives 709.
    if (expected.x == -1) expected.x = menu.m_workArea.right - size.cx - 1;
    // -2 stands for opening upwards, with the bottom edge at the point asked for, y 590.
    if (expected.y == -2) expected.y = c.at.y - size.cy;
    EXPECT_EQ(WindowRectOf(menu), CRect(expected, size));
    EXPECT_EQ(menu.m_bScrollable, c.cut);
    EXPECT_EQ(menu.m_bHeightCut, c.cut);
    EXPECT_EQ(menu.m_DropDirection, CDovoPopupMenu::kDropNone);
    menu.DestroyWindow();
  }
}

TEST_F(PopupMenuPlacementTest, ASubMenuWithoutRoomToTheRightOpensLeftOfItsParentAndUnfoldsFromTheRight) {
  CDovoPopupMenu::m_AnimationType = CDovoPopupMenu::kAnimationUnfold;
  AddRows(m_parentMenu, 3, kItemWidth);
  m_parentMenu.m_nShadowDepth = 0;
  // This leaves the parent's right edge past x 730, and the sub-menu, itself over 80 wide, no
  // longer fits beside it.
  ASSERT_TRUE(m_parentMenu.Create(nullptr, 650, 100, nullptr));
  const CRect parentRect = WindowRectOf(m_parentMenu);
  ASSERT_EQ(parentRect.left, 650);

  AddRows(m_menu, 3, kItemWidth);
  m_menu.m_nShadowDepth = 0;
  m_menu.m_pParentBtn = m_parentMenu.GetMenuItem(0);
  m_menu.m_DropDirection = CDovoPopupMenu::kDropRight;
  ASSERT_TRUE(m_menu.Create(nullptr, parentRect.right, parentRect.top, nullptr));
  ASSERT_EQ(m_menu.GetParentPopupMenu(), &m_parentMenu);

  // The sub-menu's right edge meets the parent's left edge, at x 650, and the tops stay level.
  EXPECT_EQ(WindowRectOf(m_menu), CRect(CPoint(parentRect.left - MenuSize(3).cx, parentRect.top), MenuSize(3)));
  EXPECT_EQ(m_menu.m_DropDirection, CDovoPopupMenu::kDropLeft);
  EXPECT_FALSE(m_menu.m_bAnimateFromLeft);
  EXPECT_TRUE(m_menu.m_bAnimateFromTop);
}

TEST_F(PopupMenuPlacementTest, AMenuWithoutRoomBelowItsButtonOpensAboveIt) {
  // The button's top edge is at y = 500 on the screen.
  OpenFromButtonAt(CRect(100, 490, 300, 520), CRect(10, 10, 60, 30));
  // Below the button only 520 to 600 is free, too little for six rows of about 20.
  AddRows(m_menu, 6, kItemWidth);
  m_menu.m_nShadowDepth = 0;
  m_menu.m_DropDirection = CDovoPopupMenu::kDropBelow;
  ASSERT_TRUE(m_menu.Create(nullptr, 110, 520, nullptr));

  // The bottom edge sits on the button's top at 500, not on the 520 passed to Create.
  EXPECT_EQ(WindowRectOf(m_menu), CRect(CPoint(110, 500 - MenuSize(6).cy), MenuSize(6)));
  EXPECT_FALSE(m_menu.m_bScrollable);
  EXPECT_FALSE(m_menu.m_bAnimateFromTop) << "it unfolds upwards";
}

TEST_F(PopupMenuPlacementTest, AMenuThatFitsNeitherAboveNorBelowTakesTheLargerSideCutAndScrolling) {
  struct Case {
    const char* what;
    int buttonTop;
    bool above;
  };
  // A button at 60 leaves 60 above and 520 below, from 80 to 600; one at 520 leaves 520 above and
  // 60 below.
  const Case cases[] = {
      {"more room below the button", 60, false},
      {"more room above the button", 520, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlacedPopupMenu menu;
    CWnd host;
    ASSERT_TRUE(host.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP,
                              CRect(100, c.buttonTop, 300, c.buttonTop + 20), nullptr, 0));
    CDovoToolbarMenuButton button;
    button.m_pWndParent = &host;
    button.m_rect = CRect(10, 0, 60, 20);
    menu.m_pParentBtn = &button;
    menu.m_nShadowDepth = 0;
    AddRows(menu, 40, kItemWidth);
    const int border = menu.GetBorderSize();
    const int height = 40 * menu.GetMenuBar()->GetRowHeight() + kItemsBarFrame + 2 * border;
    ASSERT_GT(height, 600) << "the rows must be taller than the work area";
    const int below = c.buttonTop + 20;
    ASSERT_TRUE(menu.Create(nullptr, 110, below, nullptr));

    // The height is the free space itself, so the edge at the button stays put and the far edge
    // meets the work area.
    const CRect expected = c.above ? CRect(110, 0, 110 + kItemWidth + kItemsBarFrame + 2 * border, c.buttonTop)
                                   : CRect(110, below, 110 + kItemWidth + kItemsBarFrame + 2 * border, 600);
    const CRect placed = WindowRectOf(menu);
    EXPECT_EQ(placed, expected) << placed.left << "," << placed.top << "," << placed.right << "," << placed.bottom;
    EXPECT_TRUE(menu.m_bScrollable);
    EXPECT_TRUE(menu.m_bHeightCut);
    EXPECT_EQ(menu.m_bAnimateFromTop, !c.above);
    EXPECT_TRUE(menu.m_rectScrollDn.Height() > 0) << "the items go on below";
    menu.DestroyWindow();
    host.DestroyWindow();
  }
}

TEST_F(PopupMenuPlacementTest, AMaximumHeightLeavesWholeRowsAndAScrollDownButton) {
  AddRows(m_menu, 20, kItemWidth);
  m_menu.m_nShadowDepth = 0;
  const int rowHeight = RowHeight();
  const int border = m_menu.GetBorderSize();
  // The limit falls half way through a row: with rows of 20 it is 110, and the menu keeps five
  // whole rows, 100, plus its borders.
  m_menu.m_nMaxHeight = 5 * rowHeight + rowHeight / 2;
  ASSERT_TRUE(m_menu.Create(nullptr, 100, 100, nullptr));

  EXPECT_EQ(WindowRectOf(m_menu).Height(), 5 * rowHeight + 2 * border + 2);
  EXPECT_TRUE(m_menu.m_bHeightCut);
  EXPECT_TRUE(m_menu.m_bScrollable);
  EXPECT_TRUE(m_menu.m_rectScrollUp.IsRectEmpty()) << "nothing above the first row";
  EXPECT_EQ(m_menu.m_rectScrollDn.Height(), m_menu.m_nScrollButtonHeight);
}

TEST_F(PopupMenuPlacementTest, RightToLeftTheLocationIsTheRightEdge) {
  ASSERT_TRUE(m_host.CreateEx(WS_EX_TOOLWINDOW | WS_EX_LAYOUTRTL, AfxRegisterWndClass(0), L"", WS_POPUP,
                              CRect(0, 0, 50, 50), nullptr, 0));
  AddRows(m_menu, 3, kItemWidth);
  m_menu.m_nShadowDepth = 0;
  // The menu takes its right-to-left layout from the host passed here; its right edge lands at 500
  // and its left at 500 less the width.
  ASSERT_TRUE(m_menu.Create(&m_host, 500, 100, nullptr));
  ASSERT_NE(m_menu.GetExStyle() & WS_EX_LAYOUTRTL, 0u);

  EXPECT_EQ(WindowRectOf(m_menu), CRect(CPoint(500 - MenuSize(3).cx, 100), MenuSize(3)));
  EXPECT_TRUE(m_menu.m_bAnimationDone) << "no animation right to left";
}

TEST_F(PopupMenuPlacementTest, HitTestNamesThePartUnderThePoint) {
  AddRows(m_menu, 3, kItemWidth);
  m_menu.m_nShadowDepth = 4;
  ASSERT_TRUE(m_menu.Create(nullptr, 100, 100, nullptr));
  m_menu.SetSideBand(10, CDovoPopupMenu::kBandLeft);
  // Set by hand, in client coordinates. It starts at x 12, just after a border of 2 and the band
  // of 10.
  m_menu.m_rectTearOff = CRect(12, 2, 60, 12);
  const CRect window = WindowRectOf(m_menu);
  struct Case {
    const char* what;
    CPoint point;
    CDovoPopupMenu::HitArea expected;
  };
  // Bottom and right are exclusive, so a point at window.bottom is already outside; 2 less than
  // that falls in the shadow of 4.
  const Case cases[] = {
      {"left of the menu", CPoint(window.left - 1, window.top + 30), CDovoPopupMenu::kHitOutside},
      {"below the menu", CPoint(window.left + 30, window.bottom), CDovoPopupMenu::kHitOutside},
      {"on the side band", CPoint(window.left + 9, window.top + 30), CDovoPopupMenu::kHitSideBand},
      {"on the items", CPoint(window.left + 30, window.top + 30), CDovoPopupMenu::kHitItems},
      {"on the right shadow", CPoint(window.right - 2, window.top + 30), CDovoPopupMenu::kHitRightShadow},
      {"on the bottom shadow", CPoint(window.left + 30, window.bottom - 2), CDovoPopupMenu::kHitBottomShadow},
      {"on the tear-off bar", CPoint(window.left + 20, window.top + 5), CDovoPopupMenu::kHitTearOffCaption},
  };
  for (const Case& c : cases) EXPECT_EQ(m_menu.HitTest(c.point), c.expected) << c.what;
}

}  // namespace
