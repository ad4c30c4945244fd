/*
 * Prints parts of a grid onto a page held in memory and judges the result by counting pixels of
 * known colours. A test fills the grid, lays it out first where it needs cell rectangles, calls
 * StartPrinting, and then sets the print values it depends on through m_grid.Params(). It calls
 * the print methods directly with rectangles in page pixels and reads the page back. The page is
 * shared within a test, so the loops over cases paint it white before each drawing.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/PngFile.h"
#include "ui/grid/CDovoGridCaptionRow.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/CDovoReportCtrl.h"
#include "ui/grid/tests/PrintSupport.h"

namespace {

using printtest::kBlack;
using printtest::kPrintText;
using printtest::kWhite;
using printtest::PrintTest;

// Two printer pixels to a screen pixel: margins of 3 become 6, of 5 become 10.
const CSize kPrinterDpi(192, 192);
const CRect kWholePage(0, 0, 400, 200);

// Rows are laid out on the screen before printing starts: while the grid
// prints, a layout places them for the paper.
class GridPrintDrawTest : public PrintTest {
 protected:
  // The item says where the header is placed, the clip which part of the page is being printed.
  // They are passed apart so that a test can cut an item without moving it.
  GridHeaderPrintInfo Header(int column, const CRect& item, const CRect& clip) {
    GridHeaderPrintInfo info;
    info.pDC = &m_page;
    info.nColumn = column;
    info.rectItem = item;
    info.rectClip = clip;
    return info;
  }
  // Pixels that are neither the page nor the printed text: lines and glyphs.
  int CountInk(const CRect& area) const {
    // Found by subtraction, so it relies on the text being printed in one pure colour: shades
    // blended at the edges of letters would be counted as ink and break the checks for zero.
    return area.Width() * area.Height() - CountOnPage(kWhite, area) - CountOnPage(kPrintText, area);
  }
  // Needs the fixture's four columns. The cells have no usable rectangles until the caller runs
  // AdjustLayout.
  CDovoGridRow* AddRowOfTexts() {
    CDovoGridRow* row = m_grid.CreateRow(4);
    const LPCTSTR texts[] = {L"Alpha", L"Beta", L"Gamma", L"Delta"};
    for (int i = 0; i < 4; ++i) row->GetItem(i)->SetValue(COleVariant(texts[i]), FALSE);
    m_grid.AddRow(row, FALSE);
    return row;
  }
};

TEST_F(GridPrintDrawTest, APrintedColumnHeaderShowsItsNameSortMarkAndLeftEdgeOnThePrintedPart) {
  m_grid.InsertColumn(4, L"Name of the sender", 60);
  m_grid.GetColumnsInfo().SetSortColumn(4, TRUE);
  StartPrinting(kPrinterDpi);
  // A fixed height keeps the mark's place independent of the font. The first row runs from 20 to
  // 60, which less 10 on each side is 30 to 50; that height of 20 gives the width, from 270 to
  // 290.
  m_grid.Params().rowHeight = 40;
  const CRect item(100, 20, 300, 80);
  // The mark: the item's first print row less 10 on every side, squared at
  // the right and shortened by 2 at top and bottom.
  const CRect mark(270, 32, 290, 48);
  // The second clip starts at 150, to the right of the item's left edge at 100 but well before the
  // mark, so the edge goes and the mark stays.
  const struct {
    CRect clip;
    bool leftEdge;
  } cases[] = {{kWholePage, true}, {CRect(150, 0, 400, 200), false}};
  for (const auto& c : cases) {
    m_page.FillSolidRect(kWholePage, kWhite);
    m_grid.GetColumnsInfo().PrintColumn(Header(4, item, c.clip));
    // The edge is one pixel wide and as high as the item, from 20 to 80, which makes 60 black
    // pixels.
    EXPECT_EQ(CountOnPage(kBlack, CRect(100, 20, 101, 80)) == 60, c.leftEdge) << c.clip.left;
    // This area lies inside both clips and ends at 260, short of the mark at 270, so text found
    // here belongs to the name. It starts 6 pixels under the item's top, the scaled margin of 3.
    EXPECT_GT(CountOnPage(kPrintText, CRect(150, 26, 260, 80)), 0) << c.clip.left;
    EXPECT_EQ(CountOnPage(kPrintText, CRect(0, 0, c.clip.left, 200)), 0) << c.clip.left;
    EXPECT_GT(CountInk(mark), 0) << c.clip.left;
    EXPECT_EQ(CountInk(CRect(101, 0, 400, 200)) - CountInk(mark), 0) << "only the mark and the left edge";
  }

  // The mark is copied off the page here because the page is painted over before the descending
  // one is printed.
  wintest::MemoryCanvas ascending({20, 16});
  ::BitBlt(ascending.dc(), 0, 0, 20, 16, m_canvas.dc(), mark.left, mark.top, SRCCOPY);
  m_grid.GetColumnsInfo().SetSortColumn(4, FALSE);
  m_page.FillSolidRect(kWholePage, kWhite);
  m_grid.GetColumnsInfo().PrintColumn(Header(4, item, kWholePage));
  int differing = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 20; ++x) differing += ascending.pixel(x, y) != m_canvas.pixel(mark.left + x, mark.top + y);
  }
  EXPECT_GT(differing, 0) << "a descending column prints another mark";
}

TEST_F(GridPrintDrawTest, APrintedGroupByBoxIsLaidOutInPrinterPixelsOnThePrintColours) {
  // Two colours that differ from the page's white, so that background and connector pixels can be
  // told from each other by colour.
  const COLORREF background = RGB(255, 255, 204);
  const COLORREF line = RGB(0, 128, 0);
  m_grid.EnableGroupByBox();
  // Two grouped columns are needed, since the connector runs from the first item to the next one.
  m_grid.GetColumnsInfo().InsertGroupColumn(0, 0);
  m_grid.GetColumnsInfo().InsertGroupColumn(1, 1);
  StartPrinting(kPrinterDpi);
  m_grid.Params().rowHeight = 40;
  m_grid.Params().backgroundColor = background;
  m_grid.Params().lineColor = line;
  m_grid.DrawGroupByBox(&m_page, CRect(0, 0, 400, 200));

  EXPECT_EQ(m_canvas.pixel(2, 2), background) << "the page behind the box, not the look's fill";
  // The first item starts 9 and 7 screen pixels in and is the print row
  // height plus 3 screen pixels high.
  const int right = 18 + m_page.GetTextExtent(L"c").cx + 2 * 52;
  // In printer pixels 9 and 7 become 18 and 14. The height is 40 for the row plus 6 for the scaled
  // 3, so the item ends at 60.
  const CRect first(18, 14, right, 14 + 40 + 6);
  EXPECT_GT(CountOnPage(kPrintText, first), 0) << "the name";
  EXPECT_EQ(CountOnPage(kPrintText, CRect(0, 0, 400, first.top)), 0);
  // The connector drops 4 screen pixels under the item, then runs 10 across
  // into the next item, which starts 4 screen pixels right of this one.
  const int connector = right + 2 * (4 - 10 + 1);
  // The connector stands at right - 10. Its drop is one pixel wide and covers the 8 rows from 60
  // to 67.
  EXPECT_EQ(CountOnPage(line, CRect(connector, first.bottom, connector + 1, first.bottom + 8)), 8);
  // The run across lies in the row just under the drop and goes from right - 10 to right + 8,
  // where the next item starts: 18 pixels.
  EXPECT_EQ(CountOnPage(line, CRect(connector, first.bottom + 8, right + 8, first.bottom + 9)), 18);
}

TEST_F(GridPrintDrawTest, APrintedHeaderItemIsFramedOnlyWhereTheFrameLiesOnThePrintedPart) {
  StartPrinting(kPrinterDpi);
  const CRect item(100, 20, 300, 80);
  // A clip ending at 250 leaves out the right edge at 300 and the last part of the top edge, while
  // the left edge and the middle of the item stay on the printed part.
  const struct {
    CRect clip;
    bool right;
  } cases[] = {{kWholePage, true}, {CRect(0, 0, 250, 200), false}};
  for (const auto& c : cases) {
    m_page.FillSolidRect(kWholePage, kWhite);
    m_grid.OnPrintHeaderItem(Header(0, item, c.clip));
    // The next three probes hit the top, left and bottom edges left of 250, so they hold for both
    // clips. The bottom line lies on item.bottom itself, a row that CRect counts as outside.
    EXPECT_EQ(m_canvas.pixel(200, 20), kBlack);
    EXPECT_EQ(m_canvas.pixel(100, 50), kBlack);
    EXPECT_EQ(m_canvas.pixel(200, 80), kBlack);
    EXPECT_EQ(m_canvas.pixel(300, 50) == kBlack, c.right) << c.clip.right;
    EXPECT_EQ(m_canvas.pixel(280, 20) == kBlack, c.right) << "the top edge stops at the printed part";
    EXPECT_GT(CountOnPage(kPrintText, item), 0);
  }
}

TEST_F(GridPrintDrawTest, OnlyARowWithoutCellsPrintsItsCaptionAndOnlyOnThePrintedPart) {
  m_grid.AddCaptionRow(L"Inbox and every folder under it", FALSE);
  // A group row with cells has a caption too, but shows its cells instead.
  AddRowOfTexts()->AllowSubItems();
  m_grid.AdjustLayout();
  StartPrinting(kPrinterDpi);
  // The caller chooses where the caption goes; the band need not match the place the row was given
  // by the layout.
  const CRect band(0, 100, 400, 140);
  const struct {
    int row;
    CRect clip;
    bool printed;
  } cases[] = {{0, kWholePage, true}, {0, CRect(0, 0, 60, 200), true}, {1, kWholePage, false}};
  for (const auto& c : cases) {
    m_page.FillSolidRect(kWholePage, kWhite);
    // A row takes the printed part from the print parameters, unlike a column header, which gets
    // it in its own argument.
    m_grid.Params().clipRect = c.clip;
    m_grid.GetRow(c.row)->OnPrintName(&m_page, band);
    EXPECT_EQ(CountOnPage(kPrintText, band) > 0, c.printed) << c.row << " " << c.clip.right;
    // The caption starts 6 printer pixels in.
    EXPECT_EQ(CountOnPage(kPrintText, CRect(0, 0, 6, 200)), 0);
    EXPECT_EQ(CountOnPage(kPrintText, CRect(c.clip.right, 0, 400, 200)), 0) << c.clip.right;
  }
}

TEST_F(GridPrintDrawTest, APrintedRowShowsTheTextsAndFramesOfThePagesColumnsOnly) {
  CDovoGridRow* row = AddRowOfTexts();
  m_grid.AdjustLayout();
  StartPrinting(kPrinterDpi);
  GridPrintParams& print = m_grid.Params();
  // Both ends are included, so the page holds columns 1 and 2 and leaves out the first and the
  // last.
  print.firstColumn = 1;
  print.lastColumn = 2;
  row->OnPrintItems(&m_page, kWholePage);
  wintest::savePng(m_canvas, TEST_OUTPUT_DIR "/grid-printed-row.png");

  for (int i = 0; i < 4; ++i) {
    const CRect cell = row->GetItem(i)->GetRect();
    const bool onPage = i == 1 || i == 2;
    EXPECT_EQ(CountOnPage(kPrintText, cell) > 0, onPage) << i;
    // The edges are probed half-way along the cell, clear of the vertical lines between
    // neighbours.
    EXPECT_EQ(m_canvas.pixel(cell.CenterPoint().x, cell.top) == kBlack, onPage) << i;
    EXPECT_EQ(m_canvas.pixel(cell.CenterPoint().x, cell.bottom) == kBlack, onPage) << i;
  }
}

TEST_F(GridPrintDrawTest, ACellPrintsNothingOffThePrintedPartAndAReportCellNoFrame) {
  CDovoGridRow* row = AddRowOfTexts();
  m_grid.AdjustLayout();
  StartPrinting(kPrinterDpi);
  CDovoGridItem* item = row->GetItem(1);
  const CRect cell = item->GetRect();
  // The clip starts one pixel past cell.right, so a frame line drawn on cell.right itself is off
  // the printed part too.
  m_grid.Params().clipRect = CRect(cell.right + 1, 0, 400, 200);
  item->OnPrintValue(&m_page, cell);
  item->OnPrintBorders(&m_page, cell);
  EXPECT_EQ(CountInk(kWholePage), 0);
  EXPECT_EQ(CountOnPage(kPrintText, kWholePage), 0);

  printtest::PrintGrid<CDovoReportCtrl> report;
  ASSERT_TRUE(report.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), CWnd::FromHandle(m_host.handle()), 8));
  report.InsertColumn(0, L"c", 60);
  report.AddRow(report.CreateRow(1), FALSE);
  report.AdjustLayout();
  // The fixture's own StartPrinting sets up m_grid, so this second grid is given the page, the
  // resolution and the font by hand. The page is still blank, as the checks above have shown.
  report.StartPrinting(&m_page, kPrinterDpi, m_printerFont.handle());
  report.Params().clipRect = kWholePage;
  CDovoGridItem* reportItem = report.GetRow(0)->GetItem(0);
  ASSERT_NE(reportItem, nullptr);
  reportItem->OnPrintBorders(&m_page, CRect(10, 10, 100, 40));
  EXPECT_EQ(CountInk(kWholePage), 0);
  report.DestroyWindow();
}

TEST_F(GridPrintDrawTest, APrintedExpandBoxIsDrawnInPrinterPixelsAndTheRowMarkerNotAtAll) {
  CDovoGridRow* group = m_grid.CreateRow(4);
  group->AllowSubItems();
  m_grid.AddRow(group, FALSE);
  StartPrinting(kPrinterDpi);
  const CRect area(0, 0, 40, 40);
  // Two printer pixels a screen pixel: the box runs from 12 to 30 both ways,
  // its bars 4 pixels inside it through 21.
  for (const bool withSubRow : {false, true}) {
    if (withSubRow) group->AddSubItem(m_grid.CreateRow(4), FALSE);
    m_page.FillSolidRect(kWholePage, kWhite);
    group->OnDrawExpandBox(&m_page, area);
    EXPECT_EQ(m_canvas.pixel(12, 20), kPrintText);
    EXPECT_EQ(m_canvas.pixel(30, 20), kPrintText);
    EXPECT_EQ(m_canvas.pixel(20, 12), kPrintText);
    EXPECT_EQ(m_canvas.pixel(18, 21), kPrintText);
    EXPECT_EQ(m_canvas.pixel(11, 20), kWhite);
    // Expanded with sub-rows it shows no vertical bar.
    EXPECT_EQ(m_canvas.pixel(21, 17) == kPrintText, !withSubRow);
  }

  m_page.FillSolidRect(kWholePage, kWhite);
  group->OnDrawRowMarker(&m_page, area);
  EXPECT_EQ(CountOnPage(kWhite, kWholePage), 400 * 200);
}

}  // namespace
