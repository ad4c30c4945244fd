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

}  // namespace
