/*
 * Checks menus too tall for their maximum height that scroll with a scroll bar, and compares the
 * wheel with the scroll button style. The first visible row is the shared state: scroll bar codes
 * and wheel notches change it, and the item rectangles and the bar's position follow. The fixture
 * only prepares the menu; each test creates the window itself, after the fields that shape the
 * layout are set. Menus are made the active one only where the wheel needs it.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/tests/PopupMenuTestSupport.h"

namespace {

const int kRows = 20;
const int kVisibleRows = 5;
const int kItemWidth = 80;

// Window rectangles come in screen coordinates; they are brought into the parent's client area to
// be compared with the layout.
CRect ClientRectOf(const CWnd& window, const CWnd& parent) {
  CRect rect;
  window.GetWindowRect(rect);
  parent.ScreenToClient(rect);
  return rect;
}

// A menu of 20 rows cut to 5 by its maximum height, scrolled with a scroll bar.
class PopupMenuScrollBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AddRows(m_menu, kRows, kItemWidth);
    m_menu.m_nShadowDepth = 0;
    m_menu.m_bUseScrollBar = TRUE;
    m_rowHeight = m_menu.GetMenuBar()->GetRowHeight();
    ASSERT_GT(m_rowHeight, 2);
    // Room for exactly 5 rows, both borders and 2 pixels for the frame of the items bar.
    m_menu.m_nMaxHeight = kVisibleRows * m_rowHeight + 2 * m_menu.GetBorderSize() + 2;
  }
  void TearDown() override {
    if (m_menu.GetSafeHwnd() != nullptr) m_menu.DestroyWindow();
  }

  int FirstVisibleRow() { return m_menu.GetMenuBar()->m_nFirstVisibleRow; }
  // AdjustLocations has to follow, since changing the row number alone leaves the item rectangles
  // where they were.
  void ScrollTo(int row) {
    m_menu.GetMenuBar()->m_nFirstVisibleRow = row;
    m_menu.GetMenuBar()->AdjustLocations();
  }
  SCROLLINFO ScrollInfo() {
    SCROLLINFO info = {};
    // GetScrollInfo fails unless the structure's size is filled in.
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    ::GetScrollInfo(m_menu.m_wndScrollBar.GetSafeHwnd(), SB_CTL, &info);
    return info;
  }
  PopupMenuSettings m_settings;
  PlacedPopupMenu m_menu;
  int m_rowHeight = 0;
};

TEST_F(PopupMenuScrollBarTest, TheScrollBarStandsBesideTheItemsInPlaceOfTheScrollButtons) {
  ASSERT_TRUE(m_menu.Create(nullptr, 100, 100, nullptr));
  ASSERT_TRUE(m_menu.m_bScrollable);
  ASSERT_NE(m_menu.m_wndScrollBar.GetSafeHwnd(), nullptr);
  const int border = m_menu.GetBorderSize();
  const int barWidth = ::GetSystemMetrics(SM_CXVSCROLL);
  // The scroll bar adds to the width only; the height stays that of 5 rows.
  const CSize size(kItemWidth + kItemsBarFrame + 2 * border + barWidth, kVisibleRows * m_rowHeight + 2 * border + 2);

  EXPECT_EQ(WindowRectOf(m_menu).Size(), size) << "the window grew by the scroll bar";
  EXPECT_TRUE(m_menu.m_wndScrollBar.IsWindowVisible());
  EXPECT_NE(m_menu.m_wndScrollBar.GetStyle() & SBS_VERT, 0u);
  EXPECT_EQ(ClientRectOf(m_menu.m_wndScrollBar, m_menu),
            CRect(size.cx - border - barWidth, border, size.cx - border, size.cy - border));
  EXPECT_EQ(ClientRectOf(*m_menu.GetMenuBar(), m_menu),
            CRect(border, border, size.cx - border - barWidth, size.cy - border));
  EXPECT_TRUE(m_menu.m_rectScrollUp.IsRectEmpty());
  EXPECT_TRUE(m_menu.m_rectScrollDn.IsRectEmpty());

  // The rows that do not fit, and one more.
  const int visibleHeight = kVisibleRows * m_rowHeight + 2;
  const SCROLLINFO info = ScrollInfo();
  EXPECT_EQ(info.nMin, 0);
  // With rows of 20 pixels: (400 - 102) / 20 = 14, and one more is 15. From row 15 on, exactly the
  // last 5 of the 20 rows show.
  EXPECT_EQ(info.nMax, (kRows * m_rowHeight - visibleHeight) / m_rowHeight + 1);
  // Windows lets the thumb reach nMax - nPage + 1 at most, so a page of 1 makes the whole range up
  // to nMax reachable. The number of rows that fit is kept apart, in m_nPageSize.
  EXPECT_EQ(info.nPage, 1u);
  EXPECT_EQ(m_menu.GetMenuBar()->m_nPageSize, kVisibleRows);
  EXPECT_TRUE(m_menu.m_wndScrollBar.IsWindowEnabled());
}

TEST_F(PopupMenuScrollBarTest, AnEmptyListHasAnEmptyDisabledScrollBar) {
  PlacedPopupMenu menu;
  menu.m_nShadowDepth = 0;
  menu.m_bUseScrollBar = TRUE;
  // Set by hand, because a list without items is never too tall by itself.
  menu.m_bScrollable = TRUE;
  ASSERT_TRUE(menu.Create(nullptr, 100, 100, nullptr));
  ASSERT_NE(menu.m_wndScrollBar.GetSafeHwnd(), nullptr);

  EXPECT_FALSE(menu.IsScrollDnAvailable());
  SCROLLINFO info = {};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  ::GetScrollInfo(menu.m_wndScrollBar.GetSafeHwnd(), SB_CTL, &info);
  EXPECT_EQ(info.nMin, 0);
  EXPECT_EQ(info.nMax, 0);
  EXPECT_TRUE(menu.m_wndScrollBar.IsWindowEnabled());
  menu.DestroyWindow();
}

TEST_F(PopupMenuScrollBarTest, TheScrollBarsCodesMoveTheFirstVisibleRowWithinTheRange) {
  ASSERT_TRUE(m_menu.Create(nullptr, 100, 100, nullptr));
  const int last = ScrollInfo().nMax;
  // The thumb cases below use rows up to 9, which must lie inside the range and not be cut to its
  // end.
  ASSERT_GT(last, 10);
  const struct {
    const char* what;
    int from;
    UINT code;
    UINT position;
    int expected;
  } cases[] = {
      {"a line down", 0, SB_LINEDOWN, 0, 1},
      {"a line up", 4, SB_LINEUP, 0, 3},
      {"no line above the first", 0, SB_LINEUP, 0, 0},
      {"no line below the last", last, SB_LINEDOWN, 0, last},
      {"a page of one row down", 4, SB_PAGEDOWN, 0, 5},
      {"a page of one row up", 4, SB_PAGEUP, 0, 3},
      {"to the top", 7, SB_TOP, 0, 0},
      {"to the bottom", 2, SB_BOTTOM, 0, last},
      {"the thumb dragged", 0, SB_THUMBTRACK, 6, 6},
      {"the thumb dropped", 0, SB_THUMBPOSITION, 9, 9},
      {"the thumb past the end", 0, SB_THUMBPOSITION, 999, last},
      {"the end of a scroll", 4, SB_ENDSCROLL, 0, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from its own row, whatever the case before it left.
    ScrollTo(c.from);
    // The code travels in the low word and the thumb position in the high word. The handle tells
    // the menu that the message comes from its own scroll bar.
    m_menu.SendMessage(WM_VSCROLL, MAKEWPARAM(c.code, c.position),
                       reinterpret_cast<LPARAM>(m_menu.m_wndScrollBar.GetSafeHwnd()));
    EXPECT_EQ(FirstVisibleRow(), c.expected);
    // The first item stands 1 pixel down when nothing is scrolled. At row 6 with rows of 20 pixels
    // its top is 1 - 120 = -119.
    EXPECT_EQ(m_menu.GetMenuItem(0)->m_rect.top, 1 - c.expected * m_rowHeight) << "the items moved with it";
    // A message that leaves the row alone need not write the bar's position, so the two are
    // compared only after a move.
    if (c.expected != c.from) {
      EXPECT_EQ(m_menu.m_wndScrollBar.GetScrollPos(), c.expected);
    }
  }
}

TEST_F(PopupMenuScrollBarTest, AnotherScrollBarsMessagesLeaveTheItemsWhereTheyAre) {
  ASSERT_TRUE(m_menu.Create(nullptr, 100, 100, nullptr));
  CScrollBar other;
  ASSERT_TRUE(other.Create(WS_CHILD | SBS_VERT, CRect(0, 0, 10, 40), &m_menu, 7));
  // The same code from the menu's own bar would move to row 1; only the handle differs.
  m_menu.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), reinterpret_cast<LPARAM>(other.GetSafeHwnd()));
  EXPECT_EQ(FirstVisibleRow(), 0);
}

TEST_F(PopupMenuScrollBarTest, TheWheelScrollsTheActiveMenuARowPerNotch) {
  const struct {
    const char* what;
    BOOL useScrollBar;
    BOOL active;
    short delta;
    int expected;
  } cases[] = {
      {"a notch down", TRUE, TRUE, -WHEEL_DELTA, 4},
      {"three notches down", TRUE, TRUE, -3 * WHEEL_DELTA, 6},
      {"two notches up", TRUE, TRUE, 2 * WHEEL_DELTA, 1},
      {"less than a notch", TRUE, TRUE, WHEEL_DELTA / 2, 3},
      {"a menu that is not the active one", TRUE, FALSE, -WHEEL_DELTA, 3},
      {"a notch down between scroll buttons", FALSE, TRUE, -WHEEL_DELTA, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlacedPopupMenu menu;
    AddRows(menu, kRows, kItemWidth);
    menu.m_nShadowDepth = 0;
    menu.m_bUseScrollBar = c.useScrollBar;
    // m_menu has no window in this test and only lends its maximum height.
    menu.m_nMaxHeight = m_menu.m_nMaxHeight;
    ASSERT_TRUE(menu.Create(nullptr, 100, 100, nullptr));
    // Starting at row 3 leaves room both ways. Three notches down give 3 + 3 = 6, two up give 3 -
    // 2 = 1, and half a notch rounds to no row at all.
    menu.GetMenuBar()->m_nFirstVisibleRow = 3;
    menu.GetMenuBar()->AdjustLocations();
    CDovoPopupMenu::SetActiveMenu(c.active ? &menu : nullptr);
    // The wheel delta is signed and sits in the high word; the point is in screen coordinates,
    // inside the menu.
    EXPECT_NE(menu.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, c.delta), MAKELPARAM(120, 120)), 0)
        << "the wheel is always taken";
    EXPECT_EQ(menu.GetMenuBar()->m_nFirstVisibleRow, c.expected);
    if (!c.useScrollBar) {
      EXPECT_FALSE(menu.m_rectScrollUp.IsRectEmpty()) << "the scroll buttons follow";
    }
    // The active menu is cleared before the window goes, so that no pointer to this local menu is
    // left behind.
    CDovoPopupMenu::SetActiveMenu(nullptr);
    menu.DestroyWindow();
  }
}

}  // namespace
