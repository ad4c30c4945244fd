/*
 * Tests the scroll arithmetic on plain numbers, without a window. Positions, totals and pages
 * count rows; sizes and pan distances are pixels, turned into rows by the row height. Recompute
 * changes the object, while ScrollTarget and EnsureVisible return a position and leave it as it
 * is.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/docking/TasksPaneScroll.h"

namespace {

TasksPaneScroll Scroll(int pos, int total, int page) {
  TasksPaneScroll scroll;
  scroll.m_pos = pos;
  scroll.m_total = total;
  scroll.m_page = page;
  return scroll;
}

TEST(TasksPaneScrollTest, ContentThatFitsLeavesNothingToScroll) {
  struct Case {
    int available, content;
  } const cases[] = {{200, 150}, {200, 200}, {200, 0}};
  for (const Case& c : cases) {
    // Starts from nonzero values, so the zeros below prove a reset.
    TasksPaneScroll scroll = Scroll(3, 9, 4);
    scroll.Recompute(c.available, 10, c.content);
    EXPECT_EQ(0, scroll.m_pos) << c.content;
    EXPECT_EQ(0, scroll.m_total) << c.content;
    EXPECT_EQ(0, scroll.m_page) << c.content;
    EXPECT_FALSE(scroll.CanScrollUp());
    EXPECT_FALSE(scroll.CanScrollDown());
  }
}

TEST(TasksPaneScrollTest, TallContentCountsRowsAndKeepsThePositionInRange) {
  TasksPaneScroll scroll = Scroll(40, 0, 0);
  // 100 pixels hold 10 rows and 250 take 25; page and total are each one less. The old position 40
  // is cut to 24 - 9 + 1 = 16.
  scroll.Recompute(100, 10, 250);
  EXPECT_EQ(9, scroll.m_page);
  EXPECT_EQ(24, scroll.m_total);
  EXPECT_EQ(16, scroll.m_pos);
  EXPECT_TRUE(scroll.CanScrollUp());
  EXPECT_FALSE(scroll.CanScrollDown());
  scroll.m_pos = 15;
  EXPECT_TRUE(scroll.CanScrollDown());
}

TEST(TasksPaneScrollTest, ScrollCodesMoveWithinTheRange) {
  // Positions run from 0 to 24 - 9 + 1 = 16, which is where page up from 5 and a thumb at 99 are
  // stopped.
  const TasksPaneScroll scroll = Scroll(5, 24, 9);
  struct Case {
    UINT code;
    int thumb, expected;
  } const cases[] = {
      {SB_LINEUP, 0, 4},  {SB_LINEDOWN, 0, 6},        {SB_PAGEUP, 0, 0},       {SB_PAGEDOWN, 0, 14}, {SB_TOP, 0, 0},
      {SB_BOTTOM, 0, 16}, {SB_THUMBPOSITION, 11, 11}, {SB_THUMBTRACK, 99, 16}, {SB_ENDSCROLL, 0, 5},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, scroll.ScrollTarget(c.code, c.thumb)) << c.code;
}

TEST(TasksPaneScrollTest, AWheelStepIsAStartedNotch) {
  struct Case {
    int delta, steps;
  } const cases[] = {{240, 2}, {-30, 1}, {120, 1}, {-121, 2}, {0, 0}};
  // A notch is 120 units, so 121 starts a second one. The sign is dropped, and the caller must
  // take the direction from the delta itself.
  for (const Case& c : cases) EXPECT_EQ(c.steps, TasksPaneScroll::WheelSteps(c.delta)) << c.delta;
}

TEST(TasksPaneScrollTest, APanMovesWholeRoundedRows) {
  struct Case {
    int pixels, rowHeight, rows;
  } const cases[] = {{-25, 10, 3}, {24, 10, 2}, {4, 10, 0}, {5, 10, 1}, {30, 0, 0}};
  // Halves round up, so 25 pixels give 3 rows; a row height of 0 gives no rows instead of a
  // division by zero.
  for (const Case& c : cases) EXPECT_EQ(c.rows, TasksPaneScroll::PanRows(c.pixels, c.rowHeight)) << c.pixels;
}

TEST(TasksPaneScrollTest, BringsAnElementIntoViewWithTheFewestRows) {
  const TasksPaneScroll scroll = Scroll(4, 30, 9);
  struct Case {
    int top, bottom, expected;
  } const cases[] = {
      // Below the area: down until its bottom shows.
      {195, 215, 6},
      // Above it: up until its top shows.
      {-5, 12, 3},
      {-45, -20, 0},
      // Already in view.
      {50, 70, 4},
  };
  // An element ending at 215 sticks out 15 pixels below 200, which takes two rows of 10: 4 + 2 =
  // 6. For a top at -45 five rows up would be needed, but the position stops at 0.
  for (const Case& c : cases) EXPECT_EQ(c.expected, scroll.EnsureVisible(c.top, c.bottom, 0, 200, 10)) << c.top;
}

}  // namespace
