#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/tests/GridVirtualTestSupport.h"
#include "ui/grid/tests/PrintSupport.h"

namespace {

// A virtual row built while the grid prints lies where its index puts it
// on the page, in the print row height, and takes its index as its number;
// the screen's scroll position plays no part.
TEST(GridVirtualPrint, ARowBuiltForPrintIsPlacedOnThePage) {
  wintest::TestWindow host{SIZE{420, 220}};
  wintest::PinnedFont printerFont{24};
  wintest::MemoryCanvas canvas{SIZE{400, 200}};
  printtest::PrintGrid<virtualtest::VirtualGrid> grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), CWnd::FromHandle(host.handle()), 7));
  grid.InsertColumn(0, L"a", 60);
  grid.InsertColumn(1, L"b", 60);
  virtualtest::CountingOwner owner;
  grid.MakeVirtual(200, &virtualtest::CountingOwner::Answer, reinterpret_cast<LPARAM>(&owner));
  grid.AdjustLayout();
  grid.ScrollToRow(50);

  CDC page;
  page.Attach(canvas.dc());
  const HGDIOBJ oldFont = ::SelectObject(canvas.dc(), printerFont.handle());
  grid.StartPrinting(&page, CSize(192, 192), printerFont.handle());
  grid.SetRowHeight();
  GridPrintParams& print = grid.Params();
  print.listRect = CRect(10, 30, 390, 190);
  ASSERT_GT(print.rowHeight, grid.GetRowHeight());

  // Far from the current row and the screen's rows, so no page holds it yet.
  CDovoGridRow* row = grid.GetCachedRow(190);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetRowId(), 190);
  EXPECT_EQ(row->GetRect().top, 30 + 190 * print.rowHeight - 1);
  EXPECT_EQ(row->GetRect().Height(), print.rowHeight);

  ::SelectObject(canvas.dc(), oldFont);
  page.Detach();
  grid.DestroyWindow();
}

// A page lower than one row still takes one: pagination of a virtual grid
// ends with a page per row rather than never.
TEST(GridVirtualPrint, EveryPageHoldsAtLeastOneRow) {
  wintest::TestWindow host{SIZE{420, 220}};
  wintest::PinnedFont printerFont{24};
  wintest::MemoryCanvas canvas{SIZE{400, 200}};
  printtest::PrintGrid<virtualtest::VirtualGrid> grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), CWnd::FromHandle(host.handle()), 7));
  grid.InsertColumn(0, L"a", 60);
  virtualtest::CountingOwner owner;
  grid.MakeVirtual(5, &virtualtest::CountingOwner::Answer, reinterpret_cast<LPARAM>(&owner));
  grid.AdjustLayout();

  CDC page;
  page.Attach(canvas.dc());
  grid.SetPrinting(&page);
  CPrintInfo info;
  grid.PreparePrinting(&info, 0, 99);
  ASSERT_TRUE(grid.BeginPrinting(&page, &info));
  struct Case {
    int height;
    int pages;
    int rowsOnFirst;
  };
  for (const Case& c : {Case{2, 5, 1}, Case{200, 1, 5}}) {
    info.m_rectDraw.SetRect(0, 0, 400, c.height);
    EXPECT_EQ(grid.CalcPrintLayout(&page, &info), c.pages) << c.height;
    EXPECT_EQ(grid.GetPrintPage(0).m_nRows, c.rowsOnFirst) << c.height;
    EXPECT_EQ(grid.GetPrintPage(c.pages - 1).m_nFirstRow + grid.GetPrintPage(c.pages - 1).m_nRows, 5)
        << "clipped to the virtual rows";
  }
  grid.EndPrinting(&page, &info);
  grid.SetPrinting(nullptr);
  page.Detach();
  grid.DestroyWindow();
}

}  // namespace
