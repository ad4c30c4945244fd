/*
 * Checks where the grid's layout puts its parts, on the screen and on a printed page, for several
 * combinations of visible parts. ShiftedRowsGrid switches the parts on and off through the grid's
 * own members and gives access to the resulting rectangles. The expected values are built from the
 * font's text height by stacking the parts downward: group-by box, header, filter bar, top filler,
 * rows, bottom filler. A page is laid out by LayOutPage and must be closed with StopPrinting
 * before the next one. The last test also prints and looks for text pixels.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "testing/win32/win32/PngFile.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/tests/PrintSupport.h"

namespace {

using printtest::kPrintText;

// A grid whose rows start rowsShift lower than the base rule puts them.
class ShiftedRowsGrid : public printtest::PrintGrid<> {
 public:
  // Only the top moves, so the row area loses rowsShift in height and keeps its bottom.
  CRect CalcRowsRect(CDC* dc, const CRect& rect) override {
    CRect rows = CDovoGridCtrl::CalcRowsRect(dc, rect);
    rows.top += rowsShift;
    return rows;
  }
  // Writes the members without a layout, so the caller has to run AdjustLayout or LayOutPage
  // before reading rectangles. Group columns left by an earlier case are removed first, so each
  // case starts from none.
  void SetParts(BOOL rowHeader, BOOL header, BOOL filterBar, BOOL groupByBox, int groupColumns) {
    m_bRowHeaderVisible = rowHeader;
    m_bHeaderVisible = header;
    m_bFilterBar = filterBar;
    m_bGroupByBox = groupByBox;
    while (m_Columns.GetGroupColumnCount() > 0) m_Columns.RemoveGroupColumn(m_Columns.GetGroupColumn(0));
    for (int i = 0; i < groupColumns; ++i) m_Columns.InsertGroupColumn(i, i);
  }
  void SetFillers(int top, int bottom) {
    m_nListTopMargin = top;
    m_nListBottomMargin = bottom;
  }
  CRect ClientRows() const { return m_rectList; }
  CRect ClientRowHeader() const { return m_rectRowHeader; }
  CRect ClientCorner() const { return m_rectSelectAll; }
  CRect ClientFilterBar() const { return m_rectFilterBar; }

  int rowsShift = 0;
};

class GridPartRectsTest : public printtest::PrintFixture<ShiftedRowsGrid> {
 protected:
  // The page layout on a 192-dpi printer: two printer pixels to a screen one.
  int LayOutPage(const CRect& page, CSize dpi = CSize(192, 192)) {
    m_grid.StartPrinting(&m_page, dpi, m_printerFont.handle());
    // The last row's index is held at 0, as a grid without rows would give -1.
    m_grid.PreparePrinting(&m_info, 0, std::max(0, m_grid.GetRowCount() - 1));
    m_info.m_rectDraw = page;
    return m_grid.CalcPrintLayout(&m_page, &m_info);
  }
  // Height of one line on the screen: a text height of 13 gives 17.
  int Base() const { return m_screenFont.textHeight() + 4; }

  CPrintInfo m_info;
};

struct PartsCase {
  BOOL rowHeader;
  BOOL header;
  BOOL filterBar;
  BOOL groupByBox;
  int groupColumns;
};

// The group-by box appears with zero, one and two columns because its height follows different
// rules for them. One case has a row header without a header, where no corner may appear.
const PartsCase kCases[] = {
    {FALSE, TRUE, FALSE, FALSE, 0}, {TRUE, TRUE, TRUE, FALSE, 0},  {TRUE, TRUE, FALSE, TRUE, 2},
    {TRUE, FALSE, TRUE, TRUE, 0},   {FALSE, FALSE, TRUE, TRUE, 1},
};

::testing::Message Describe(const PartsCase& c) {
  return ::testing::Message() << "row header " << c.rowHeader << ", header " << c.header << ", filter bar "
                              << c.filterBar << ", group-by " << c.groupByBox << "/" << c.groupColumns;
}

TEST_F(GridPartRectsTest, PageParts) {
  const CRect page(100, 50, 1100, 1450);
  for (const PartsCase& c : kCases) {
    m_grid.SetParts(c.rowHeader, c.header, c.filterBar, c.groupByBox, c.groupColumns);
    LayOutPage(page);
    // The screen's margins doubled for 192 dpi: the 4 in Base() becomes 8, and likewise below the
    // row header's 30 becomes 60.
    const int line = m_printerFont.textHeight() + 8;
    // With a text height of 30 the line is 38, and two group columns give 38 + 6 + 28 + 20 = 92.
    // Unlike on the screen, a box without columns takes no room.
    const int groupBy = c.groupByBox && c.groupColumns > 0 ? line + 6 + 28 + (c.groupColumns - 1) * 20 : 0;
    const int rowHeader = c.rowHeader ? 60 : 0;
    const int rowsTop = page.top + groupBy + (c.header ? line + 8 : 0);
    EXPECT_EQ(m_grid.GetPrintGroupByHeight(), groupBy) << Describe(c);
    EXPECT_EQ(m_grid.GetPrintHeaderRect(),
              c.header ? CRect(page.left + rowHeader, page.top + groupBy, page.right, rowsTop) : CRect())
        << Describe(c);
    EXPECT_EQ(m_grid.GetPrintRowsRect(), CRect(page.left + rowHeader, rowsTop, page.right, page.bottom)) << Describe(c);
    EXPECT_EQ(m_grid.GetPrintRowHeaderRect(),
              c.rowHeader ? CRect(page.left, rowsTop, page.left + 60, page.bottom) : CRect())
        << Describe(c);
    EXPECT_EQ(m_grid.CalcCornerRect(&m_page, page),
              c.rowHeader && c.header ? CRect(page.left, page.top + groupBy, page.left + 60, rowsTop) : CRect())
        << Describe(c);
    // Expected empty in the cases that switch the filter bar on as well: it has no place on the
    // page, and neither do the filler bands.
    EXPECT_TRUE(m_grid.CalcFilterBarRect(&m_page, page).IsRectEmpty()) << Describe(c);
    EXPECT_TRUE(m_grid.GetTopFillerRect().IsRectEmpty()) << Describe(c);
    EXPECT_TRUE(m_grid.GetBottomFillerRect().IsRectEmpty()) << Describe(c);
    m_grid.StopPrinting();
  }
}

TEST_F(GridPartRectsTest, ScreenPartsLeaveTheFillerBandsFree) {
  const int top = 5;
  const int bottom = 7;
  m_grid.SetFillers(top, bottom);
  for (const PartsCase& c : kCases) {
    m_grid.SetParts(c.rowHeader, c.header, c.filterBar, c.groupByBox, c.groupColumns);
    m_grid.AdjustLayout();
    // With a Base() of 17, zero or one group column gives 33, and two give 17 + 3 + 14 + 10 = 44.
    const int groupBy = !c.groupByBox        ? 0
                        : c.groupColumns < 2 ? Base() + 16
                                             : Base() + 3 + 14 + (c.groupColumns - 1) * 10;
    const int rowHeader = c.rowHeader ? 30 : 0;
    const int headerBottom = groupBy + (c.header ? Base() + 4 : 0);
    // For the second case and a Base() of 17, the header ends at 21 and the filter bar at 40, so
    // the rows start at 45, below the top band of 5.
    const int filterBottom = headerBottom + (c.filterBar ? Base() + 2 : 0);
    EXPECT_EQ(m_grid.GetGroupByBoxHeight(), groupBy) << Describe(c);
    EXPECT_EQ(m_grid.GetHeaderRect(), c.header ? CRect(rowHeader, groupBy, 400, headerBottom) : CRect()) << Describe(c);
    EXPECT_EQ(m_grid.ClientFilterBar(), c.filterBar ? CRect(0, headerBottom, 400, filterBottom) : CRect())
        << Describe(c);
    EXPECT_EQ(m_grid.GetTopFillerRect(), CRect(0, filterBottom, 400, filterBottom + top)) << Describe(c);
    EXPECT_EQ(m_grid.ClientRows(), CRect(rowHeader, filterBottom + top, 400, 200 - bottom)) << Describe(c);
    EXPECT_EQ(m_grid.ClientRowHeader(), c.rowHeader ? CRect(0, filterBottom + top, 30, 200 - bottom) : CRect())
        << Describe(c);
    EXPECT_EQ(m_grid.ClientCorner(), c.rowHeader && c.header ? CRect(0, groupBy, 30, headerBottom) : CRect())
        << Describe(c);
    EXPECT_EQ(m_grid.GetBottomFillerRect(), CRect(0, 200 - bottom, 400, 200)) << Describe(c);
  }
}

// A client with room for the header and one row: the filter bar gives way
// and the row takes what is left, the bottom band included.
TEST_F(GridPartRectsTest, AClientWithRoomForOneRowGivesTheBottomBandToTheRows) {
  m_grid.SetFillers(0, 40);
  m_grid.SetParts(FALSE, TRUE, TRUE, FALSE, 0);
  // Room for the header, Base() + 4, and one row of Base(). The filter bar would need Base() + 2,
  // more than what is left.
  m_grid.SetWindowPos(nullptr, 0, 0, 400, Base() + 4 + Base(), SWP_NOZORDER | SWP_NOMOVE);
  m_grid.AdjustLayout();
  const int height = 2 * Base() + 4;
  EXPECT_TRUE(m_grid.ClientFilterBar().IsRectEmpty());
  EXPECT_EQ(m_grid.ClientRows(), CRect(0, Base() + 4, 400, height));
  // The band keeps its 40 pixels but starts at the client's bottom edge, so it lies wholly
  // outside: with a Base() of 17, from 38 to 78.
  EXPECT_EQ(m_grid.GetBottomFillerRect(), CRect(0, height, 400, height + 40)) << "never lower than its height";
}

TEST_F(GridPartRectsTest, ADerivedRowsRectMovesWhereRowsArePrinted) {
  for (int i = 0; i < 3; ++i) {
    CDovoGridRow* row = m_grid.CreateRow(4);
    row->GetItem(0)->SetValue(COleVariant(L"WWW"), FALSE);
    m_grid.AddRow(row, FALSE);
  }
  m_grid.AdjustLayout();
  const CRect page(0, 0, 400, 200);
  for (const int shift : {0, 80}) {
    m_grid.rowsShift = shift;
    // Wipes the text of the previous pass, which would otherwise be counted in the gap.
    m_page.FillSolidRect(page, printtest::kWhite);
    ASSERT_GE(LayOutPage(page, CSize(96, 96)), 1) << shift;
    const CRect header = m_grid.GetPrintHeaderRect();
    EXPECT_EQ(m_grid.GetPrintRowsRect().top, header.bottom + shift);
    // The first row starts one pixel above the row area: with the header ending at 21 and a shift
    // of 80, the area starts at 101 and the row at 100.
    EXPECT_EQ(m_grid.GetRow(0)->GetRect().top, header.bottom + shift - 1);
    m_info.m_nCurPage = 1;
    m_grid.PrintPage(&m_page, &m_info);
    // Empty for a shift of 0, so the check for stray text has substance only in the shifted pass.
    const CRect gap(0, header.bottom, 400, header.bottom + shift);
    const CRect rows(0, header.bottom + shift, 400, 200);
    EXPECT_EQ(m_canvas.countPixels(kPrintText, gap), 0) << shift;
    EXPECT_GT(m_canvas.countPixels(kPrintText, rows), 0) << shift;
    m_grid.StopPrinting();
  }
  // The canvas still holds the last pass, so the picture shows the rows moved down by 80.
  EXPECT_TRUE(wintest::savePng(m_canvas, TEST_OUTPUT_DIR "/grid-rows-moved-down.png"));
}

}  // namespace
