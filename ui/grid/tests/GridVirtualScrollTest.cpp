/*
 * Runs a grid over ten million virtual rows and checks that its page cache stays small.
 * CountingOwner answers the grid's requests and counts them per row, so a test can compare what
 * was fetched with the pages still held. Scrolling goes through the grid's own scroll handler.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridSelectionMode.h"
#include "ui/grid/tests/GridVirtualTestSupport.h"

namespace {

using virtualtest::CountingOwner;
using virtualtest::VirtualGrid;

class GridVirtualScrollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), CWnd::FromHandle(m_host.handle()), 7));
    for (int i = 0; i < 3; ++i) m_grid.InsertColumn(i, L"c", 60);
    m_grid.MakeVirtual(kRows, &CountingOwner::Answer, reinterpret_cast<LPARAM>(&m_owner));
    m_grid.AdjustLayout();
  }
  void TearDown() override {
    m_grid.DestroyWindow();
    AfxDeleteTempMaps();
  }

  static constexpr int kRows = 10000000;
  wintest::TestWindow m_host{SIZE{320, 220}};
  // Declared before the grid, so the owner outlives the grid that holds its address.
  CountingOwner m_owner;
  VirtualGrid m_grid;
};

// The painting asks for the rows it shows; the pages of the rows left
// behind are freed as the list moves on.
TEST_F(GridVirtualScrollTest, ScrollingEveryRowEndToEndHoldsAtMostFivePages) {
  int most = 0;
  for (int step = 0; step <= 200; ++step) {
    // Each step moves 50,000 rows. Step 200 asks for row 10,000,000, one past the last, and the
    // list is expected to stop at its end.
    m_grid.ScrollToRow(static_cast<int>(static_cast<long long>(kRows) * step / 200));
    most = std::max(most, m_grid.PageCount());
  }
  EXPECT_LE(most, 5);
  EXPECT_GE(m_owner.rowRequests.size(), 200u * 5);
  // The bottom of the list was shown.
  ASSERT_FALSE(m_owner.rowRequests.empty());
  EXPECT_EQ(m_owner.rowRequests.rbegin()->first, kRows - 1);
}

TEST_F(GridVirtualScrollTest, TheCurrentRowOutlivesTheTrimmingOfItsPage) {
  ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(3, 1), SelectionClear | SelectionItem, FALSE));
  CDovoGridRow* current = m_grid.GetCurSel();
  ASSERT_NE(current, nullptr);
  for (int page = 1; page <= 12; ++page) ASSERT_NE(m_grid.GetRow(page * 100000), nullptr);
  EXPECT_EQ(m_grid.GetCurSel(), current);
  EXPECT_EQ(m_owner.rowRequests[3], 1);
  // One page more than the scrolling test allows, which leaves room for the page of the current
  // row.
  EXPECT_LE(m_grid.PageCount(), 6);
}

}  // namespace
