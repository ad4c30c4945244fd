/*
 * Checks the sizes and places a grid works out for paper, without looking at what is drawn. Each
 * case starts printing at a given resolution, calls one layout method and reads the print
 * parameters, where screen pixels are scaled by printer dpi over 96. The screen's own heights and
 * widths must come through unchanged, because both layouts live in the same grid.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/tests/PrintSupport.h"

namespace {

using printtest::PrintTest;

class GridPrintLayoutTest : public PrintTest {};

TEST_F(GridPrintLayoutTest, APrintedRowIsThePrinterFontsHeightPlusTheScreenPaddingInPrinterPixels) {
  const int screenHeight = m_grid.GetRowHeight();
  // The padding of 4 follows the vertical resolution: 4 x 300 / 96 is 12.5 and rounds up to 13, 4
  // x 600 / 96 is 25.
  const struct {
    CSize dpi;
    int padding;
  } cases[] = {{{96, 96}, 4}, {{96, 144}, 6}, {{600, 300}, 13}, {{300, 600}, 25}};
  for (const auto& c : cases) {
    StartPrinting(c.dpi);
    m_grid.SetRowHeight();
    const GridPrintParams& print = m_grid.GetPrintParams();
    const int expected = m_printerFont.textHeight() + c.padding;
    EXPECT_EQ(print.rowHeight, expected) << c.dpi.cy;
    EXPECT_EQ(print.lineHeight, expected) << c.dpi.cy;
    EXPECT_EQ(print.groupRowHeight, expected) << c.dpi.cy;
    // The screen layout keeps its own heights.
    EXPECT_EQ(m_grid.GetRowHeight(), screenHeight);
  }
}

TEST_F(GridPrintLayoutTest, ThePrintedRowHeaderIsTheScreenWidthOr30InPrinterPixels) {
  // A width of 0 falls back to 30, scaled by the horizontal resolution: 30 x 300 / 96 is 93.75,
  // printed as 94.
  const struct {
    int width;
    CSize dpi;
    int printed;
  } cases[] = {{0, {192, 96}, 60}, {0, {300, 600}, 94}, {45, {288, 96}, 135}, {45, {96, 288}, 45}};
  for (const auto& c : cases) {
    m_grid.SetRowHeaderWidth(c.width, FALSE);
    StartPrinting(c.dpi);
    m_grid.SetRowHeaderWidthDefault();
    EXPECT_EQ(m_grid.GetPrintParams().rowHeaderWidth, c.printed) << c.width << " " << c.dpi.cx;
    EXPECT_EQ(m_grid.RowHeaderWidth(), c.width);
  }
}

TEST_F(GridPrintLayoutTest, ARowPlacedForPrintTakesThePrintNumberAndScaledColumnsThatDoNotFreeze) {
  m_grid.AddRow(m_grid.CreateRow(4), FALSE);
  m_grid.AdjustLayout();
  CDovoGridRow* row = m_grid.GetRow(0);
  m_grid.GetColumnsInfo().SetFrozenColumnCount(1);
  const int extra = m_grid.GetRowExtraOffset();
  const int total = m_grid.GetColumnsInfo().GetTotalWidth();
  // With no extra offset the first cell would be like the others and its special case below would
  // go untested.
  ASSERT_GT(extra, 0);

  // Three printer pixels to a screen pixel across, two down.
  StartPrinting(CSize(288, 192));
  m_grid.SetRowHeight();
  GridPrintParams& print = m_grid.Params();
  print.listRect = CRect(20, 40, 2000, 1000);
  print.horzOffset = 30;
  print.rowCounter = 4;
  int y = 40;
  row->Reposition(y);

  EXPECT_EQ(row->GetRowId(), 4);
  EXPECT_EQ(print.rowCounter, 5);
  EXPECT_EQ(y, 40 + print.rowHeight);
  // The horizontal offset shifts the row left, here to -10, off the list's rectangle, although one
  // column is frozen.
  const int left = 20 - 30;
  EXPECT_EQ(row->GetRect(), CRect(left, 40, left + 3 * total, 40 + print.rowHeight));
  int x = left;
  for (int i = 0; i < 4; ++i) {
    // The first cell also spans the area in front of the cells.
    const int width = 3 * 60 + (i == 0 ? 3 * extra : 0);
    const CRect expected(x + (i == 0 ? 3 * extra : 0), 40, x + width - 1, 40 + print.rowHeight);
    EXPECT_EQ(row->GetItem(i)->GetRect(), expected) << i;
    x += width;
  }
}

}  // namespace
