/*
 * Checks where the tools of a toolbox page land and how high the page must be.
 * ToolBoxPageMetricsFor gives the cell size, and LayOutToolBoxPage places the cells from 4 pixels
 * below the top, with an empty rectangle for a tool it hides. ToolBoxRequiredHeight is checked
 * against that layout, so the two must count rows alike.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/bars/ToolBoxPageLayout.h"
#include "testing/win32/win32/GeometryPrinting.h"

namespace {

const ToolBoxPageMetrics kIcons = ToolBoxPageMetricsFor(TRUE, CSize(16, 16), 100, 13);

TEST(ToolBoxPageLayoutTest, IconCellsAreTheImageAndTwelve) {
  EXPECT_EQ(CSize(28, 28), kIcons.cell);
  // The last argument sets the row only when it exceeds the image height: 13 leaves 16 + 4 = 20,
  // while 20 gives 20 + 4 = 24.
  const ToolBoxPageMetrics list = ToolBoxPageMetricsFor(FALSE, CSize(16, 16), 100, 13);
  EXPECT_EQ(CSize(100, 20), list.cell);
  EXPECT_EQ(CSize(100, 24), ToolBoxPageMetricsFor(FALSE, CSize(16, 16), 100, 20).cell);
}

TEST(ToolBoxPageLayoutTest, AHundredPixelPageHoldsThreeIconsARow) {
  // Three cells of 28 take 84 of the 100 pixels and a fourth would need 112, so the last tool
  // starts a second row.
  const ToolBoxPageLayoutResult layout = LayOutToolBoxPage(4, CRect(0, 0, 100, 200), kIcons, 0, FALSE);
  ASSERT_EQ(4u, layout.rects.size());
  EXPECT_EQ(CRect(0, 4, 28, 32), layout.rects[0]);
  EXPECT_EQ(CRect(28, 4, 56, 32), layout.rects[1]);
  EXPECT_EQ(CRect(56, 4, 84, 32), layout.rects[2]);
  EXPECT_EQ(CRect(0, 32, 28, 60), layout.rects[3]);
  EXPECT_EQ(0, layout.rowsBelow);
}

TEST(ToolBoxPageLayoutTest, TheRequiredHeightShowsEveryToolTheLayoutPlaces) {
  struct Case {
    BOOL iconMode;
    int tools, width, height;
  } const cases[] = {
      {TRUE, 5, 100, 2 * 28 + 8},
      {TRUE, 3, 100, 28 + 8},
      // Narrower than a cell: one tool a row, as the layout places them.
      {TRUE, 3, 20, 3 * 28 + 8},
      {TRUE, 0, 100, 8},
      {FALSE, 5, 100, 5 * 20 + 8},
  };
  for (const Case& c : cases) {
    const ToolBoxPageMetrics metrics = ToolBoxPageMetricsFor(c.iconMode, CSize(16, 16), c.width, 13);
    const int height = ToolBoxRequiredHeight(c.iconMode, c.tools, c.width, metrics);
    EXPECT_EQ(c.height, height) << c.tools << " tools in " << c.width;
    // A page of that height cuts off no tool.
    const ToolBoxPageLayoutResult layout = LayOutToolBoxPage(c.tools, CRect(0, 0, c.width, height), metrics, 0, FALSE);
    for (const CRect& rect : layout.rects) EXPECT_FALSE(rect.IsRectEmpty()) << c.tools << " tools in " << c.width;
  }
}

TEST(ToolBoxPageLayoutTest, ListRowsSpanTheWidth) {
  const ToolBoxPageMetrics list = ToolBoxPageMetricsFor(FALSE, CSize(16, 16), 120, 13);
  const ToolBoxPageLayoutResult layout = LayOutToolBoxPage(2, CRect(0, 0, 120, 200), list, 0, FALSE);
  EXPECT_EQ(CRect(0, 4, 120, 24), layout.rects[0]);
  EXPECT_EQ(CRect(0, 24, 120, 44), layout.rects[1]);
}

TEST(ToolBoxPageLayoutTest, ARowScrollHidesACutToolButAPixelScrollKeepsIt) {
  const CRect client(0, 0, 100, 60);
  // 10 pixels up: the first row's top lies above the page.
  const ToolBoxPageLayoutResult rows = LayOutToolBoxPage(4, client, kIcons, 10, FALSE);
  EXPECT_TRUE(rows.rects[0].IsRectEmpty());
  // The second row moves from 32 up to 22 and ends at 50, inside the 60 pixel page.
  EXPECT_EQ(CRect(0, 22, 28, 50), rows.rects[3]);
  const ToolBoxPageLayoutResult pixels = LayOutToolBoxPage(4, client, kIcons, 10, TRUE);
  EXPECT_EQ(CRect(0, -6, 28, 22), pixels.rects[0]);
}

TEST(ToolBoxPageLayoutTest, CountsTheRowsThatStartBelowTheBottom) {
  // Ten tools make four rows, with tops at 4, 32, 60 and 88. The second is cut by the bottom at
  // 40, so it is hidden but not counted; the last two start below it.
  const ToolBoxPageLayoutResult layout = LayOutToolBoxPage(10, CRect(0, 0, 100, 40), kIcons, 0, FALSE);
  EXPECT_FALSE(layout.rects[0].IsRectEmpty());
  EXPECT_TRUE(layout.rects[3].IsRectEmpty());
  EXPECT_EQ(2, layout.rowsBelow);
}

}  // namespace
