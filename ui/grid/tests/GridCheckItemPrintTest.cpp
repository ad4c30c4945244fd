#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/PngFile.h"
#include "ui/grid/CDovoGridCheckItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/tests/PrintSupport.h"

namespace {

using printtest::kPrintText;
using printtest::kWhite;

const CSize kPrinterDpi(192, 192);
const CRect kWholePage(0, 0, 400, 200);

// A row of a ticked and an unticked check cell, captioned, before text
// cells; the page prints at twice the screen's resolution.
class GridCheckItemPrintTest : public printtest::PrintTest {
 protected:
  void SetUp() override {
    printtest::PrintTest::SetUp();
    CDovoGridRow* row = m_grid.CreateRow(4);
    for (int column = 0; column < 2; ++column) {
      auto* check = new CDovoGridCheckItem(column == 0);
      check->SetText(L"Caption");
      ASSERT_TRUE(row->ReplaceItem(column, check, FALSE, FALSE));
    }
    m_grid.AddRow(row, FALSE);
    m_grid.AdjustLayout();
    StartPrinting(kPrinterDpi);
    m_grid.SetRowHeight();
  }
  CDovoGridItem* Cell(int column) { return m_grid.GetRow(0)->GetItem(column); }
  int CountInk(const CRect& area) const {
    return area.Width() * area.Height() - CountOnPage(kWhite, area) - CountOnPage(kPrintText, area);
  }
};

TEST_F(GridCheckItemPrintTest, ABoxOnPaperIsAsWideAsAPrintedRowIsHigh) {
  EXPECT_GT(m_grid.Params().rowHeight, 0);
  EXPECT_EQ(m_grid.Params().checkWidth, m_grid.Params().rowHeight);
}

TEST_F(GridCheckItemPrintTest, ATickedCellPrintsOnlyTheCheckMarkInTheCheckWidthAtItsLeft) {
  const CRect cell(20, 40, 180, 90);
  Cell(0)->OnPrintValue(&m_page, cell);
  wintest::savePng(m_canvas, TEST_OUTPUT_DIR "/grid-printed-check-cell.png");

  const int width = m_grid.Params().checkWidth;
  // Inside the box, one printer pixel (two on the page) in from each side
  // and one more at the left and top.
  const CRect box(cell.left + 4, cell.top + 4, cell.left + width - 2, cell.bottom - 2);
  EXPECT_GT(CountInk(box), box.Width() * box.Height() / 20);
  EXPECT_EQ(CountInk(kWholePage), CountInk(box));
  // No caption on paper.
  EXPECT_EQ(CountOnPage(kPrintText, kWholePage), 0);
}

TEST_F(GridCheckItemPrintTest, AnUntickedCellOrOneOffThePrintedPartPrintsNothing) {
  const CRect cell(20, 40, 180, 90);
  const struct {
    int column;
    CRect clip;
  } cases[] = {{1, kWholePage}, {0, CRect(cell.left + m_grid.Params().checkWidth, 0, 400, 200)}};
  for (const auto& c : cases) {
    m_page.FillSolidRect(kWholePage, kWhite);
    m_grid.Params().clipRect = c.clip;
    Cell(c.column)->OnPrintValue(&m_page, cell);
    EXPECT_EQ(CountInk(kWholePage), 0) << c.column;
  }
}

}  // namespace
