/*
 * Checks that selecting, clearing and collecting treat a merged block as one unit. The fixture
 * makes a grid window of five rows and four columns; a test then merges blocks by giving each cell
 * of a block the same GridMergedRange, and selects with SetCurSel or calls the range functions
 * directly. Ranges are written left, top, right, bottom, while item ids are written row, column,
 * so the two orders must not be mixed up when a case is added.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridMergedRange.h"
#include "ui/grid/GridSelectionMode.h"

namespace {

// Five rows of four cells holding 1; blocks are merged by the test.
class GridMergedSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), CWnd::FromHandle(m_host.handle()), 7));
    for (int i = 0; i < 4; ++i) m_grid.InsertColumn(i, L"c", 60);
    for (int i = 0; i < 5; ++i) {
      CDovoGridRow* row = m_grid.CreateRow(4);
      for (int column = 0; column < 4; ++column) {
        row->GetItem(column)->SetValue(COleVariant(1L, VT_I4), FALSE);
      }
      m_grid.AddRow(row, FALSE);
    }
    m_grid.AdjustLayout();
  }
  void TearDown() override {
    m_grid.DestroyWindow();
    AfxDeleteTempMaps();
  }
  // The block deletes itself when its last cell lets it go.
  void Merge(const CDovoGridRange& block) {
    // The range counts the cells that hold it, so each cell of the block is given the same object;
    // a cell left out would not be part of the block.
    auto* merged = new GridMergedRange(block);
    for (int row = block.m_nTop; row <= block.m_nBottom; ++row) {
      for (int column = block.m_nLeft; column <= block.m_nRight; ++column) {
        m_grid.GetRow(row)->GetItem(column)->SetMergedRange(merged);
      }
    }
  }
  // A wrong count is recorded as a failure but does not stop the test; the first range is returned
  // either way.
  CDovoGridRange OnlyRange() {
    EXPECT_EQ(1, m_grid.GetSelectionRangeCount());
    CDovoGridRange range;
    m_grid.GetSelectionRange(0, range);
    return range;
  }

  // Declared before the grid and so destroyed after it, since the host is the parent of the grid's
  // window.
  wintest::TestWindow m_host{SIZE{420, 220}};
  CDovoGridCtrl m_grid;
};

TEST_F(GridMergedSelectionTest, TouchingOneCellOfABlockSelectsTheBlock) {
  Merge(CDovoGridRange(1, 1, 2, 2));
  for (const auto& cell : {CDovoGridItemID(1, 1), CDovoGridItemID(2, 2), CDovoGridItemID(2, 1)}) {
    ASSERT_TRUE(m_grid.SetCurSel(cell, SelectionClear | SelectionItem));
    EXPECT_EQ(CDovoGridRange(1, 1, 2, 2), OnlyRange()) << cell.m_nRow << ", " << cell.m_nColumn;
  }
  ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(3, 3), SelectionClear | SelectionItem));
  EXPECT_EQ(CDovoGridRange(3, 3, 3, 3), OnlyRange());
}

TEST_F(GridMergedSelectionTest, TwoBlocksThatTogetherReachAThirdGrowOverAllThree) {
  Merge(CDovoGridRange(0, 0, 1, 0));
  Merge(CDovoGridRange(2, 0, 2, 1));
  Merge(CDovoGridRange(0, 1, 0, 2));
  // Columns 1 to 2 of row 0 touch the first two blocks and grow to columns 0 to 2, rows 0 to 1.
  // Only then is the third block, column 0 of rows 1 to 2, reached, which takes the bottom to row
  // 2. One pass over the blocks touched at the start would miss it.
  CDovoGridRange range(1, 0, 2, 0);
  EXPECT_TRUE(m_grid.ExpandRangeToMergedCells(range));
  EXPECT_EQ(CDovoGridRange(0, 0, 2, 2), range);
  // A range that crosses no block border stays as it is.
  EXPECT_FALSE(m_grid.ExpandRangeToMergedCells(range));
  // The selection grows the same way as it is extended over the first two.
  ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(0, 1), SelectionClear | SelectionItem));
  EXPECT_EQ(CDovoGridRange(0, 0, 1, 0), OnlyRange());
  // Extending to row 0, column 2 covers the same start range as above, and so ends in the same 3
  // by 3 block.
  m_grid.SetCurSel(CDovoGridItemID(0, 2), SelectionExtendLast | SelectionItem);
  EXPECT_EQ(CDovoGridRange(0, 0, 2, 2), OnlyRange());
  CDovoGridRange outside(3, 0, 3, 4);
  EXPECT_FALSE(m_grid.ExpandRangeToMergedCells(outside));
  EXPECT_EQ(CDovoGridRange(3, 0, 3, 4), outside);
}

TEST_F(GridMergedSelectionTest, ClearingASelectionOverAMergedBlockFailsAndKeepsEveryValue) {
  Merge(CDovoGridRange(1, 1, 2, 2));
  ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(0, 0), SelectionClear | SelectionItem));
  ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(1, 1), SelectionExtendLast | SelectionItem));
  EXPECT_FALSE(m_grid.ClearSelectedCells(FALSE));
  // The selection grew from rows and columns 0 to 1 to 0 to 2. Its nine cells are checked because
  // the refusal must come before the first value is cleared, also for cells outside the block such
  // as (0, 0).
  for (int row = 0; row <= 2; ++row) {
    for (int column = 0; column <= 2; ++column) {
      EXPECT_EQ(VT_I4, m_grid.GetRow(row)->GetItem(column)->GetValue().vt) << row << ", " << column;
    }
  }
}

// A range's columns are those shown between its end columns in display
// order: with column 3 shown between 0 and 1, a block in it counts.
TEST_F(GridMergedSelectionTest, BlocksAreCollectedOverTheColumnsShownBetweenTheEnds) {
  // The block lies in column 3, rows 1 to 2.
  Merge(CDovoGridRange(3, 1, 3, 2));
  const int order[] = {0, 3, 1, 2};
  for (int position = 0; position < 4; ++position) m_grid.GetColumnsInfo().MoveColumn(position, order[position]);
  std::vector<CDovoGridRange> blocks;
  // Columns 0 to 1 take in column 3, which is shown between them; columns 1 to 2 stand side by
  // side and do not. Comparing column numbers would give 0 for the first range.
  EXPECT_EQ(1, m_grid.GetMergedBlocksInRange(CDovoGridRange(0, 0, 1, 4), blocks));
  EXPECT_EQ(0, m_grid.GetMergedBlocksInRange(CDovoGridRange(1, 0, 2, 4), blocks));
  // The end columns are given the other way round, 1 before 0, and column 3 still counts as
  // between them, so the clear is refused.
  EXPECT_FALSE(m_grid.ClearRange(CDovoGridRange(1, 0, 0, 4), FALSE, FALSE, nullptr));
  EXPECT_EQ(VT_I4, m_grid.GetRow(0)->GetItem(0)->GetValue().vt);
  // A hidden column is no longer shown between the ends, so its block drops out of the same range.
  m_grid.GetColumnsInfo().SetColumnVisible(3, FALSE);
  EXPECT_EQ(0, m_grid.GetMergedBlocksInRange(CDovoGridRange(0, 0, 1, 4), blocks));
}

}  // namespace
